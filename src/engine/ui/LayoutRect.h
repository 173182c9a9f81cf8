#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Placement.h"

namespace ostrel {

/// The rectangle of an interface object, with y up. Its anchors are two points of the parent's rectangle, as shares;
/// its size is what they span plus `SizeDelta`; and its pivot, which is the object's origin, lies `AnchoredPosition`
/// away from them. Moving the object itself moves the anchored position along.
class LayoutRect final : public Component {
    OSTREL_OBJECT(LayoutRect, Component)
public:
    /// The object's rectangle. One that has none gets one that fills its parent.
    static LayoutRect& Of(SceneObject& node);

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }
    /// Sets both anchors, and the pivot to their middle.
    void SetAnchor(Anchor anchor);

    /// What the anchored position is measured from, in the parent's space.
    Vector2 AnchorPoint() const;
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }

    /// From the lower anchor to the lower left corner. Setting it leaves the opposite corner where it is.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    /// Whatever the anchors span.
    void SetSize(Vector2 value) { SetSizeDelta(sizeDelta + value - Size()); }
    /// In the object's own space.
    Rect LocalRect() const;
    /// The upright rectangle of the world that encloses it.
    Rect WorldBounds() const;
    // Between its own space and screen pixels, through the camera that draws its canvas.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    Vector2 LocalToScreen(Vector2 localPoint) const;
    /// The upright rectangle of screen pixels that encloses it.
    Rect ScreenBounds() const;
    /// Pins it to its parent's top left corner so that it covers `area` of the parent's space.
    void PlaceAt(const Rect& area);

    /// Null when the parent has none.
    Ref<LayoutRect> ParentRect() const;
    /// Has the layout components of this object, and its parent's, work again before the next drawing.
    void MarkForRebuild();

private:
    void OnEnable() override;
    void OnDisable() override { MarkForRebuild(); }
    void OnChildrenChanged() override;

    Rect ParentArea() const;
    void Change(Vector2& member, Vector2 value);
    void Refresh();
    void RefreshChildren();
    void ApplyMargin();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    /// What a file gave for the stretched axes; kept so that the order of its members does not matter.
    std::optional<Insets> margin;

    /// Where this last put the object. Anywhere else, someone has moved it since.
    Vector2 placed;
    std::optional<Rect> announced;
};

} // namespace ostrel
