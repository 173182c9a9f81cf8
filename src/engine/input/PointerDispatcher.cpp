/*
 * Turns each frame's mouse touch and wheel steps into handler calls. `Dispatch` fills the one
 * shared event from `Input`, then handles wheel, press, movement and release in that order.
 * `Press` picks the objects for press, click and drag; the later steps use these, so a gesture
 * stays with the objects that it began on.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/core/Reflect.h"
#include "engine/input/PointerHandlers.h"

namespace ostrel {

namespace {

template <class Handler>
void Send(const Ref<SceneObject>& target, void (Handler::*notice)(PointerEvent&), PointerEvent& event) {
    if (!target) {
        return;
    }
    // The loop runs over a copy, so a handler may change the object's components; whether each is
    // running is asked just before its own call.
    for (const Ref<Component>& component : List(target->Components())) {
        if (auto* handler = dynamic_cast<Handler*>(component.Get()); handler && component->IsRunning()) {
            Guarded(component.Get(), [&] { (handler->*notice)(event); });
        }
    }
}

} // namespace

PointerDispatcher::PointerDispatcher() {
    Input::Instance(); // It must take its turn in the phase first.
    App().Phase(FramePhase::Input).Add([] { Instance().Dispatch(); });
}

Ref<SceneObject> PointerDispatcher::ObjectAt(Vector2 screenPoint) const {
    std::optional<PointerHit> front;
    for (const Weak<HitTester>& tester : testers) {
        // At equal ranks the later tester wins, as `Frontmost` keeps the earlier hit only if it is
        // strictly greater.
        front = Frontmost(front, tester->HitAt(screenPoint));
    }
    return front ? front->object : nullptr;
}

OSTREL_REFLECT(PointerBoundary) {}

void PointerDispatcher::Dispatch() {
    const Input& input = Input::Instance();
    const std::optional<Touch> touch = input.MouseTouch();
    event->position = input.PointerPosition();
    event->delta = touch ? touch->delta : Vector2();
    event->wheelSteps = input.WheelSteps();

    if (enabled && event->wheelSteps != 0) {
        TurnWheel();
    }
    if (!touch) {
        return;
    }
    if (enabled && touch->phase == TouchPhase::Began) {
        Press();
    }
    if (enabled && touch->delta != Vector2()) {
        Move();
    }
    if (touch->IsOver()) {
        // A cancelled touch comes here too, to clear the targets and end a drag, but cannot click.
        Release(enabled && touch->phase == TouchPhase::Ended);
    }
}

void PointerDispatcher::Press() {
    const Ref<SceneObject> hit = ObjectAt(event->position);
    clickTarget = FindHandlerObject<IClickHandler>(hit);
    // The same button, even where its picture or text has moved under the pointer since the last press.
    const Ref<SceneObject> pressed = clickTarget ? Ref<SceneObject>(clickTarget) : hit;
    const double now = App().Time().Unscaled();
    // The time runs from the previous press, not the first: presses at 0, 0.2 and 0.4 seconds
    // count 1, 2 and 3.
    const bool repeats = pressed && lastPressed == pressed && now - lastPressTime < MultiClickSeconds;
    lastPressed = pressed;
    lastPressTime = now;

    event->clickCount = repeats ? event->clickCount + 1 : 1;
    event->pressPosition = event->position;
    event->pressedObject = hit;
    pressTarget = FindHandlerObject<IPressHandler>(hit);
    dragTarget = FindHandlerObject<IDragHandler>(hit);

    Pressed(hit.Get());
    Send(pressTarget, &IPressHandler::OnPointerDown, *event);
    Send(dragTarget, &IDragHandler::OnGrab, *event);
}

void PointerDispatcher::Move() {
    if (dragTarget && !event->dragging && Distance(event->position, event->pressPosition) >= DragThreshold) {
        event->dragging = true;
        Send(dragTarget, &IDragHandler::OnBeginDrag, *event);
        // The exchange leaves no press target, so `Release` does not send a second up.
        if (pressTarget != dragTarget) {
            Send(std::exchange(pressTarget, nullptr), &IPressHandler::OnPointerUp, *event);
        }
        if (clickTarget != dragTarget) {
            clickTarget = nullptr;
        }
    }
    // A drag that began just above gets its first `OnDrag` in the same frame.
    if (event->dragging) {
        Send(dragTarget, &IDragHandler::OnDrag, *event);
    }
}

void PointerDispatcher::Release(bool mayClick) {
    // The targets are taken out before any handler runs, so none of this press is left over for
    // the next one.
    const Weak<SceneObject> clicked = std::exchange(clickTarget, nullptr);
    const Weak<SceneObject> dragged = std::exchange(dragTarget, nullptr);
    // Decided before the up is sent, so a handler that moves or hides things cannot change the
    // answer. Handler objects are compared, not hits: a press on a button's text and a release on
    // its picture still click.
    const bool isClick = mayClick && clicked &&
                         FindHandlerObject<IClickHandler>(ObjectAt(Input::Instance().PointerPosition())) == clicked;

    Send(std::exchange(pressTarget, nullptr), &IPressHandler::OnPointerUp, *event);
    if (isClick) {
        Send(clicked, &IClickHandler::OnPointerClick, *event);
    }
    if (event->dragging) {
        Send(dragged, &IDragHandler::OnEndDrag, *event);
    }
    event->dragging = false;
}

void PointerDispatcher::TurnWheel() {
    if (const Ref<SceneObject> target = FindHandlerObject<IWheelHandler>(ObjectAt(event->position))) {
        // Handlers read the steps from the event, which took its copy before they are cleared
        // here. Without a handler they stay, and the pinch goes on.
        Input::Instance().ConsumeWheel();
        Send(target, &IWheelHandler::OnWheel, *event);
    }
}

} // namespace ostrel
