#pragma once

#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace ostrel {

/// Takes a colour's text, and allows for rounding and filtering.
MATCHER_P(Shows, colorText, "") {
    constexpr int tolerance = 6;
    const Pixel wanted = Pixel::Of(Color::Parse(colorText).value());
    *result_listener << "which is " << arg.ToColor().ToString();
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= tolerance;
}

/// A screen of 100 by 100 pixels, which a black "Camera" shows at one pixel to the unit from (0, 0).
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::Instance().SetSize({100, 100});
        Resources::Instance().Provide("Sprites/Shapes", R"({
            "*": {"size": 20, "pixelsPerUnit": 1, "pivot": 0},
            "TestWhite": "<rect width='20' height='20' fill='#fff'/>",
            "TestRed": {"extends": "TestWhite", "tint": "#f00"},
            "TestFlag": {"layers": ["TestRed", "<rect width='10' height='10' fill='#00f'/>"]},
            "TestFrame": {"extends": "TestWhite", "border": 4,
                          "add": ["<rect x='4' y='4' width='12' height='12' fill='#f00'/>"]}})");
    }

    /// `objects` are the scene's other top objects, as a file would list them.
    void Load(const std::string& objects) {
        const std::string name = Format("Drawing{0}", ++loadCount);
        Resources::Instance().Provide("Scenes/" + name, R"({"children": [{"name": "Camera", "position": [50, 50],
            "Camera": {"size": 50, "background": "#000", "layers": [0]}}, )" +
                                                            objects + "]}");
        ASSERT_TRUE(Scene::Instance().LoadNow(name));
    }

    static SceneObject& Node(std::string_view path) { return *Scene::Instance().Root().FindChild(path); }
    static Bitmap Shot() { return Graphics::Instance().Screenshot(); }

private:
    int loadCount = 0;
};

} // namespace ostrel
