#pragma once

#include "engine/scene/SceneObject.h"

namespace ostrel {

/// What the pointer is doing. The dispatcher keeps one for the whole run, so a routine may hold it and go on reading.
/// A handler may rewrite it and pass it on, and code may make one of its own with `New`.
class PointerEvent : public Object {
public:
    /// In screen pixels from the bottom left.
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;

    /// The graphic or collider that the press landed on, which may lie below the handler's own object.
    Weak<SceneObject> pressedObject;
    /// 2 for the second of two quick presses on the same thing, and so on.
    int clickCount = 0;
    /// From begin-drag until after end-drag, and so also during a click that ends a drag.
    bool dragging = false;
    float wheelSteps = 0;
};

} // namespace ostrel
