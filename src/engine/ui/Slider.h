#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ostrel {

/// A number between two limits, chosen by dragging a handle across the handle's parent. It grows to the right or
/// upward.
class Slider : public Selectable, public IDragHandler {
    OSTREL_OBJECT(Slider, Selectable)
public:
    float Value() const { return value; }
    /// Clamped to the limits. A NaN, here or for a limit, is refused and logged.
    void SetValue(float wanted);
    /// A limit that passes the other takes it along, so that a value always fits between them.
    float MinValue() const { return minValue; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    Event<float> Changed;

protected:
    void OnEnable() override {
        Selectable::OnEnable();
        ShowValue();
    }
    void ShowValue();

    /// How much of the track the handle's anchors span.
    float handleShare = 0;

private:
    bool Refuses(float number, std::string_view what) const;
    float TrackShareAt(Vector2 screenPoint) const;
    float HandleStart() const { return NormalizedValue() * (1 - handleShare); }

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Axis axis = Axis::Horizontal;
    Weak<LayoutRect> handle;
    /// Its upper anchor follows the value.
    Weak<LayoutRect> fill;

    /// From the handle's start to where it is held, as a share of the track.
    float grip = 0;
};

/// A slider from 0 to 1 whose handle is as long as the share of the content that is in view.
class Scrollbar final : public Slider {
    OSTREL_OBJECT(Scrollbar, Slider)
public:
    float Size() const { return handleShare; }
    void SetSize(float share);
};

} // namespace ostrel
