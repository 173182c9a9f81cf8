#pragma once

#include "engine/ui/Slider.h"

namespace ostrel {

/// Moves a content rectangle inside its parent, the viewport, by drag, wheel and scroll bar. It coasts after a drag
/// and springs back from beyond the ends, in real time. Content smaller than the viewport rests where its pivot says.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
    OSTREL_OBJECT(ScrollView, Widget)
public:
    LayoutRect& Content() const { return *content; }
    LayoutRect& Viewport() const { return *content->ParentRect(); }

    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right. Setting it stops the motion.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    void SetNormalizedPositionAlong(Axis axis, float value);

    /// Of the content, in units a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement();
    bool IsDragging() const { return dragging; }

    void OnGrab(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

    /// Raised with the normalised position when the content has moved, or it or the viewport has changed size.
    Event<Vector2> Changed;
    Event<PointerEvent&> DragEnded;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Geometry {
        Vector2 position;
        Vector2 contentSize;
        Vector2 viewSize;

        bool operator==(const Geometry&) const = default;
    };

    /// The anchored positions that the content may rest at.
    Rect Range() const;
    Vector2 Confined(Vector2 position) const;
    Vector2 FreeAxes() const { return Vector2(horizontal, vertical); }
    void MoveTo(Vector2 position);
    void Coast(float seconds);
    void Announce();
    void ShowOn(const Weak<Scrollbar>& bar, Axis axis);
    void OnBarMoved(Axis axis, float value);

    Weak<LayoutRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    /// How far a step of the wheel scrolls.
    float wheelStep = 80;
    /// Each is hidden while all of the content is in view.
    Weak<Scrollbar> horizontalBar;
    Weak<Scrollbar> verticalBar;

    bool dragging = false;
    Vector2 dragStartPoint;
    Vector2 dragStartPosition;
    Vector2 lastFramePosition;
    Vector2 velocity;
    /// What the wheel has asked for and the content has yet to travel.
    Vector2 glide;
    std::optional<Geometry> announced;
    bool showingOnBar = false;
};

} // namespace ostrel
