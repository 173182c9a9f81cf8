/*
 * Maps between a value, its share of the range and a place on the track. Pointer input becomes a
 * track share, then a value passed to SetValue, which limits it, moves the handle and fill by
 * their anchors and raises Changed. The scroll bar reuses all this with a handle of variable
 * length.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

void SetAnchorsAlong(LayoutRect& rect, Axis axis, float from, float to) {
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    Along(min, axis) = from;
    Along(max, axis) = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

} // namespace

OSTREL_REFLECT(Slider) {
    OSTREL_FIELDS(value, minValue, maxValue, wholeNumbers, axis, handle, fill, handleShare);
    OSTREL_READ_WRITE(Value, MinValue, MaxValue);
}

OSTREL_REFLECT(Scrollbar) {
    OSTREL_READ_WRITE(Size);
}

/// A model that gives no number is at fault; the slider keeps the range and value that it shows.
bool Slider::Refuses(float number, std::string_view what) const {
    if (!std::isnan(number)) {
        return false;
    }
    Log::Warning("The slider {0} was given no number for its {1}, and keeps {2} in {3}..{4}", Node().Name(), what,
                 value, minValue, maxValue);
    return true;
}

void Slider::SetValue(float wanted) {
    if (Refuses(wanted, "value")) {
        return;
    }
    // Rounding comes first so that the limits have the last word.
    const float allowed = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    const bool differs = std::exchange(value, allowed) != allowed;
    // Shown even if the value is the same, since a moved limit changes its share of the range.
    // Listeners are told after the handle has moved.
    ShowValue();
    if (differs) {
        Changed(value);
    }
}

void Slider::SetMinValue(float limit) {
    if (Refuses(limit, "lower limit")) {
        return;
    }
    minValue = limit;
    maxValue = std::max(maxValue, limit);
    // Both limits must be in order before this, as it clamps the old value to them.
    SetValue(value);
}

void Slider::SetMaxValue(float limit) {
    if (Refuses(limit, "upper limit")) {
        return;
    }
    maxValue = limit;
    minValue = std::min(minValue, limit);
    SetValue(value);
}

void Slider::ShowValue() {
    if (handle) {
        // The handle's start covers only the track it leaves free: at half the range with a share
        // of 0.2 it spans 0.4 to 0.6.
        SetAnchorsAlong(*handle, axis, HandleStart(), HandleStart() + handleShare);
    }
    if (fill) {
        SetAnchorsAlong(*fill, axis, 0, NormalizedValue());
    }
}

float Slider::TrackShareAt(Vector2 screenPoint) const {
    const Ref<LayoutRect> track = handle ? handle->ParentRect() : nullptr;
    const LayoutRect& rect = track ? *track : Rectangle();
    const Rect area = rect.LocalRect();
    return InverseLerp(Along(area.min, axis), Along(area.max, axis), Along(rect.ScreenToLocal(screenPoint), axis));
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip = TrackShareAt(event.position) - HandleStart();
    // A press on the handle keeps the point where it was held, so it does not jump. A press
    // elsewhere centers the handle on the pointer and moves it there at once.
    if (grip < 0 || grip > handleShare) {
        grip = handleShare / 2;
        OnDrag(event);
    }
}

void Slider::OnDrag(PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (IsUsable() && handleShare < 1) {
        // Reverses HandleStart: the pointer at 0.7 with a grip of 0.1 and a share of 0.2 gives 0.6
        // / 0.8 = 0.75 of the range.
        SetValue(Lerp(minValue, maxValue, (TrackShareAt(event.position) - grip) / (1 - handleShare)));
    }
}

void Scrollbar::SetSize(float share) {
    handleShare = Clamp01(share);
    ShowValue();
}

} // namespace ostrel
