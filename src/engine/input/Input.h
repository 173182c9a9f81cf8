#pragma once

#include "engine/core/Application.h"
#include "engine/core/Vector.h"

#include <deque>

namespace ostrel {

OSTREL_ENUM(Key, None, Escape, Enter, Backspace, Delete, Left, Right, Home, End);

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Either a key that went down or a piece of typed text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// The pointer and the keys as this frame sees them. Points are screen pixels from the bottom left.
///
/// The mouse is one touch from the frame of its press to that of its release. A wheel step is a two-finger pinch
/// that dies away over a few frames, or ends at a press. A frame takes at most one press or release, so that even the
/// quickest click is seen whole.
class Input : public Service<Input> {
public:
    /// How many pixels the two fingers spread for a step of the wheel.
    static constexpr float PinchPerWheelStep = 4;

    Input();

    // What the window reports. It takes effect at the start of a later frame, in order.
    void FeedMouseMove(Vector2 position);
    /// The left button.
    void FeedMouseButton(bool down);
    /// Positive is away from the player, which spreads the fingers.
    void FeedWheel(float steps);
    void FeedKey(Key key, bool down);
    void FeedText(std::string text);
    /// Ends a press without a click.
    void FeedFocusLoss();
    /// Whether anything fed is still to take effect.
    bool HasBacklog() const { return !backlog.empty(); }

    Vector2 PointerPosition() const { return position; }
    bool IsPointerDown() const { return pointerDown; }
    /// The touch that the mouse is, if any; never one of a pinch.
    const std::optional<Touch>& MouseTouch() const { return mouseTouch; }

    int TouchCount() const { return touches.Count(); }
    bool IsPinching() const { return touches.Count() > 1; }
    /// By how many pixels two fingers have closed in this frame; 0 without a pinch.
    float PinchClosed() const;
    const List<Touch>& Touches() const { return touches; }

    float WheelSteps() const { return wheelSteps; }
    /// Takes this frame's wheel steps away, and the pinch with them.
    void ConsumeWheel();

    /// Escape was released.
    bool BackReleased() const { return backReleased; }
    const List<Keystroke>& Keystrokes() const { return keystrokes; }

private:
    /// Answers whether the frame may take more.
    using Report = std::function<bool()>;

    void BeginFrame();
    bool ChangeButton(bool down, TouchPhase phase);
    void AddPinch();

    std::deque<Report> backlog;
    Vector2 position;
    bool pointerDown = false;
    std::optional<Touch> mouseTouch;
    List<Touch> touches;
    float wheelSteps = 0;
    float pinchLeft = 0;
    bool backReleased = false;
    List<Keystroke> keystrokes;
};

} // namespace ostrel
