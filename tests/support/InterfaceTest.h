#pragma once

#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutRect.h"
#include "support/EngineTest.h"

namespace ostrel {

/// A screen to put templates on, and a mouse to work them with.
class InterfaceTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Copies a template, given as JSON, into the scene and runs a frame.
    Weak<SceneObject> Spawn(std::string json, SceneObject* parent = nullptr) {
        const std::string path = Format("Spawned{0}", ++spawnCount);
        Resources::Instance().Provide(path, std::move(json));
        const Ref<SceneObject> made = Resources::Instance().Load<SceneObject>(path)->Instantiate(parent);
        RunFrames();
        return made;
    }

    /// The same on the screen's canvas.
    Weak<SceneObject> Show(std::string json) {
        if (!screen) {
            screen = Spawn(R"({"extends": "Kit/Screen"})")->FindChild("Canvas");
        }
        return Spawn(std::move(json), screen.Get());
    }

    /// Where a point of the object's rectangle, given as shares, is on the screen.
    static Vector2 ScreenPointOf(const Weak<SceneObject>& object, Vector2 shares = {0.5f, 0.5f}) {
        const LayoutRect& rect = LayoutRect::Of(*object);
        return rect.LocalToScreen(rect.LocalRect().PointAt(shares));
    }

    void MoveTo(Vector2 point) {
        Input::Instance().FeedMouseMove(point);
        RunFrames();
    }
    void Press(Vector2 point) {
        Input::Instance().FeedMouseMove(point);
        Input::Instance().FeedMouseButton(true);
        RunFrames();
    }
    void Release() {
        Input::Instance().FeedMouseButton(false);
        RunFrames();
    }
    void Tap(Vector2 point) {
        Press(point);
        Release();
    }
    void Drag(Vector2 from, Vector2 to, int frames = 10) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
        }
        Release();
    }

    Weak<SceneObject> screen;

private:
    int spawnCount = 0;
};

/// Equal to within a hundredth of a unit.
MATCHER_P2(IsAbout, x, y, "") {
    return Distance(arg, Vector2(x, y)) < 0.01f;
}

} // namespace ostrel
