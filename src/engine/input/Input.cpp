/*
 * Queues what the window reports as closures and replays them at the start of a frame, up to and
 * including the first that answers false. `BeginFrame` clears the last frame's results before the
 * replay, then makes either the mouse's touch or a pinch of what it left.
 */
#include "engine/input/Input.h"

namespace ostrel {

namespace {

/// How far each finger of a pinch starts from the pointer.
constexpr float fingerReach = 100;
/// Each frame of a pinch takes this share of what is left of it, and the last one all that is below the least.
constexpr float pinchShare = 0.3f;
constexpr float leastPinch = 0.2f;

} // namespace

Input::Input() {
    App().Phase(FramePhase::Input).Add([] { Instance().BeginFrame(); });
}

void Input::FeedMouseMove(Vector2 to) {
    backlog.push_back([this, to] {
        position = to;
        return true;
    });
}

void Input::FeedMouseButton(bool down) {
    backlog.push_back([this, down] { return !ChangeButton(down, down ? TouchPhase::Began : TouchPhase::Ended); });
}

void Input::FeedFocusLoss() {
    backlog.push_back([this] { return !ChangeButton(false, TouchPhase::Cancelled); });
}

void Input::FeedWheel(float steps) {
    backlog.push_back([this, steps] {
        wheelSteps += steps;
        return true;
    });
}

void Input::FeedKey(Key key, bool down) {
    backlog.push_back([this, key, down] {
        if (down) {
            keystrokes.Add({.key = key});
        } else if (key == Key::Escape) {
            backReleased = true;
        }
        // A released Escape closes the frame, so a second release waits for a later one and is not
        // lost in the same flag.
        return !backReleased;
    });
}

void Input::FeedText(std::string text) {
    backlog.push_back([this, text = std::move(text)] {
        keystrokes.Add({.text = text});
        return true;
    });
}

bool Input::ChangeButton(bool down, TouchPhase phase) {
    // A report that changes nothing, such as a focus loss with no button down, makes no touch and
    // lets the frame take more.
    if (std::exchange(pointerDown, down) == down) {
        return false;
    }
    mouseTouch = Touch{.phase = phase};
    return true;
}

void Input::BeginFrame() {
    const Vector2 before = position;
    mouseTouch.reset();
    touches.Clear();
    keystrokes.Clear();
    wheelSteps = 0;
    backReleased = false;

    // The report that answers false is popped too, since the loop's step runs before its test.
    for (bool more = true; more && !backlog.empty(); backlog.pop_front()) {
        more = backlog.front()();
    }

    if (pointerDown && !mouseTouch) {
        mouseTouch = Touch{.phase = position == before ? TouchPhase::Stationary : TouchPhase::Moved};
    }
    if (mouseTouch) {
        mouseTouch->position = position;
        mouseTouch->delta = mouseTouch->phase == TouchPhase::Began ? Vector2() : position - before;
        touches.Add(*mouseTouch);
        // Steps that share a frame with the mouse's touch are dropped, so `touches` never mixes
        // the two.
        wheelSteps = 0;
        pinchLeft = 0;
    }
    pinchLeft += wheelSteps * PinchPerWheelStep;
    if (pinchLeft != 0) {
        AddPinch();
    }
}

void Input::AddPinch() {
    // One wheel step leaves 4 pixels: the first frame takes 1.2, the next 0.84 of the remaining
    // 2.8. Once less than 0.2 is left it is taken whole, which brings `pinchLeft` to exactly 0 and
    // ends the pinch.
    const float pixels = std::abs(pinchLeft) < leastPinch ? pinchLeft : pinchLeft * pinchShare;
    pinchLeft -= pixels;
    const float spread = Clamp(pixels / 2, -fingerReach, fingerReach);
    for (const float side : {-1.0f, 1.0f}) {
        touches.Add({position + Vector2(side * (fingerReach + spread), 0), {side * spread, 0}, TouchPhase::Moved});
    }
}

float Input::PinchClosed() const {
    if (touches.Count() != 2) {
        return 0;
    }
    const Vector2 gap = touches[0].position - touches[1].position;
    // The former gap less the present one: a spread of 0.6 a side widens 200 to 201.2 and gives
    // -1.2.
    return Length(gap - (touches[0].delta - touches[1].delta)) - Length(gap);
}

void Input::ConsumeWheel() {
    if (std::exchange(wheelSteps, 0) != 0) {
        touches.Clear();
        pinchLeft = 0;
    }
}

} // namespace ostrel
