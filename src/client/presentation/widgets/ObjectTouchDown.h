#pragma once

#include "engine/input/PointerHandlers.h"

namespace ostrel {

/// Reports a press on its object's collider.
class ObjectTouchDown : public Component, public IPressHandler {
    OSTREL_OBJECT(ObjectTouchDown, Component)
public:
    void OnPointerDown(PointerEvent&) override { onTouchDown(); }

    Action onTouchDown;
};

} // namespace ostrel
