#pragma once

#include "engine/input/PointerEvent.h"

// What a component implements to hear from the pointer. Each kind of event goes to the nearest object, from the one
// hit upward, that has a running handler of that kind, and there to every such handler.

namespace ostrel {

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(PointerEvent& event) = 0;
    /// Wherever the press ends, or as soon as it turns into another object's drag.
    virtual void OnPointerUp(PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;

    /// Pressed and released over this object. A drag cancels it, unless the drag is this object's too.
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// At the press, before anyone knows whether a drag will follow.
    virtual void OnGrab(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    /// In each frame in which the pointer moved.
    virtual void OnDrag(PointerEvent&) {}
    /// After the click, if there is one.
    virtual void OnEndDrag(PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    /// A step that a handler takes is no pinch.
    virtual void OnWheel(PointerEvent& event) = 0;
};

/// What happens on or below its object is never passed further up: an interface that stands within a draggable world.
class PointerBoundary final : public Component {
    OSTREL_OBJECT(PointerBoundary, Component)
};

/// The nearest object, from `start` upward, with a running `Handler`; null when there is none.
template <class Handler>
Ref<SceneObject> FindHandlerObject(Ref<SceneObject> start) {
    const auto handles = [](const Ref<Component>& component) {
        return component->IsRunning() && dynamic_cast<Handler*>(component.Get());
    };
    while (start && !start->Components().Any(handles)) {
        start = start->Find<PointerBoundary>() ? nullptr : start->Parent();
    }
    return start;
}

} // namespace ostrel
