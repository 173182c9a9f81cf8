#pragma once

#include "engine/input/HitTester.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"

namespace ostrel {

/// Turns the pointer into calls of the handlers in PointerHandlers.h, at the start of each frame.
class PointerDispatcher : public Service<PointerDispatcher> {
public:
    /// In pixels.
    static constexpr float DragThreshold = 10;
    static constexpr double MultiClickSeconds = 0.3;

    PointerDispatcher();

    /// While it is off nothing begins, moves or is clicked; a press that is under way still gets its up and end-drag.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    /// What a press at this screen point would land on, were the dispatcher enabled; null for nothing.
    Ref<SceneObject> ObjectAt(Vector2 screenPoint) const;

    /// Raised at each press, before its handlers, with the object hit or null.
    Event<SceneObject*> Pressed;

private:
    friend class HitTester;

    void Dispatch();
    void Press();
    void Move();
    void Release(bool mayClick);
    void TurnWheel();

    List<Weak<HitTester>> testers;
    const Ref<PointerEvent> event = New<PointerEvent>();
    bool enabled = true;

    Weak<SceneObject> pressTarget;
    Weak<SceneObject> clickTarget;
    Weak<SceneObject> dragTarget;
    Weak<SceneObject> lastPressed;
    double lastPressTime = 0;
};

} // namespace ostrel
