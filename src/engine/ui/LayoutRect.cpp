/*
 * Turns anchors, pivot, anchored position and size delta into the object's local position and
 * rectangle. Setters end in Refresh, which moves the object and, if its rectangle has changed,
 * refreshes the children, marks the layout controllers and tells the object. The position can also
 * be changed on the object directly, so it is compared with the one last placed to tell which of
 * the two holds.
 */
#include "engine/ui/LayoutRect.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"

namespace ostrel {

OSTREL_REFLECT(LayoutRect) {
    // These fields are applied as they are read, and a copy takes only what they left behind.
    const auto shorthand = [&]<class T>(std::string_view name, void (*apply)(Self&, T)) {
        const auto none = [](const Self&) { return std::optional<T>(); };
        type.Field(name, none, [apply](Self& rect, std::optional<T> value) {
            if (value) {
                apply(rect, *value);
                // Run after every shorthand, since each may alter what the margin depends on or
                // sets: a width read after the margin gives way to it on a stretched axis.
                rect.ApplyMargin();
            }
        });
    };
    shorthand(
        "anchor", +[](Self& rect, Anchor value) { rect.SetAnchor(value); });
    shorthand(
        "margin", +[](Self& rect, Insets value) { rect.margin = value; });
    shorthand(
        "at", +[](Self& rect, Vector2 value) { rect.anchoredPosition = value; });
    shorthand(
        "size", +[](Self& rect, Vector2 value) { rect.sizeDelta = value; });
    shorthand(
        "width", +[](Self& rect, float value) { rect.sizeDelta.x = value; });
    shorthand(
        "height", +[](Self& rect, float value) { rect.sizeDelta.y = value; });

    OSTREL_FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, placed);
    OSTREL_READ_WRITE(AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta, OffsetMin, OffsetMax, Size);
}

LayoutRect& LayoutRect::Of(SceneObject& node) {
    Ref<LayoutRect> rect = node.Find<LayoutRect>();
    if (!rect) {
        rect = New<LayoutRect>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        node.Attach(rect);
    }
    return *rect;
}

// Works on stretched axes only. With 10 on the left, 30 on the right and the pivot at 0.5, the
// size delta is -40 and the anchored position 10 - 20 = -10; in a parent 200 wide that leaves a
// width of 160, starting at 10.
void LayoutRect::ApplyMargin() {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (margin && Along(anchorMin, axis) != Along(anchorMax, axis)) {
            Along(sizeDelta, axis) = -Along(margin->Total(), axis);
            Along(anchoredPosition, axis) = Along(margin->lowerLeft + sizeDelta * pivot, axis);
        }
    }
}

Ref<LayoutRect> LayoutRect::ParentRect() const {
    const Ref<SceneObject> parent = Node().Parent();
    return parent ? parent->Find<LayoutRect>() : nullptr;
}

Rect LayoutRect::ParentArea() const {
    const Ref<LayoutRect> parent = ParentRect();
    return parent ? parent->LocalRect() : Rect();
}

Vector2 LayoutRect::AnchorPoint() const {
    const Rect area = ParentArea();
    return area.min + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vector2 LayoutRect::AnchoredPosition() const {
    const Vector2 position = Node().LocalPosition().XY();
    // While the object is where it was placed, the stored value holds even if the parent has since
    // been resized; measuring from the new anchor point would take the parent's change for a move
    // of the object.
    return position == placed ? anchoredPosition : position - AnchorPoint();
}

Vector2 LayoutRect::Size() const {
    return anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentArea().Size() * (anchorMax - anchorMin);
}

Rect LayoutRect::LocalRect() const {
    const Vector2 size = Size();
    return Rect::FromSize(-size * pivot, size);
}

Rect LayoutRect::WorldBounds() const {
    return Node().ToWorld().Bounds(LocalRect());
}

Vector2 LayoutRect::ScreenToLocal(Vector2 screenPoint) const {
    return Canvas::CameraOf(Node())->ScreenToLocal(screenPoint, Node());
}

Vector2 LayoutRect::LocalToScreen(Vector2 localPoint) const {
    return Canvas::CameraOf(Node())->WorldToScreen(Node().ToWorld().Point(localPoint));
}

Rect LayoutRect::ScreenBounds() const {
    const Rect local = LocalRect();
    const Vector2 corner = LocalToScreen(local.min);
    return Rect{corner, corner}.Including(LocalToScreen(local.max));
}

void LayoutRect::SetAnchor(Anchor anchor) {
    const Rect area = AnchorArea(anchor);
    anchorMin = area.min;
    anchorMax = area.max;
    pivot = area.Center();
    Refresh();
}

void LayoutRect::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

// Anchors and size are set directly, so that one Refresh sees them all. In a parent from (-100,
// -50) to (100, 50) the anchor point is (-100, 50); an area of 40 by 30 at (-100, 20) with a
// centred pivot then gets the anchored position (20, -15).
void LayoutRect::PlaceAt(const Rect& area) {
    anchorMin = anchorMax = {0, 1};
    sizeDelta = area.Size();
    SetAnchoredPosition(area.min + sizeDelta * pivot - AnchorPoint());
}

void LayoutRect::Change(Vector2& member, Vector2 value) {
    // A move made on the object is taken in under the old anchors, before the member changes.
    // Marking the present position as placed then makes Refresh keep this value, so the object
    // follows its new anchors.
    anchoredPosition = AnchoredPosition();
    placed = Node().LocalPosition().XY();
    member = value;
    Refresh();
}

void LayoutRect::OnEnable() {
    Refresh();
    MarkForRebuild();
}

void LayoutRect::Refresh() {
    // Until it runs, values are only stored; OnEnable applies them.
    if (!IsRunning()) {
        return;
    }
    anchoredPosition = AnchoredPosition();
    placed = AnchorPoint() + anchoredPosition;
    Node().SetLocalPosition({placed, Node().LocalPosition().z});

    const Rect rect = LocalRect();
    // The whole rectangle is compared, not just its size, since a new pivot shifts the area that
    // the children are anchored in. The first refresh finds none announced and so always goes on.
    if (std::exchange(announced, rect) != rect) {
        RefreshChildren();
        MarkForRebuild();
        Node().NotifySizeChanged();
    }
}

void LayoutRect::OnChildrenChanged() {
    RefreshChildren();
    // Children that came, left or changed places change what is drawn, and in which order.
    Canvas::RedrawFor(Node());
}

void LayoutRect::RefreshChildren() {
    // By index, since what hears of a new size may add or remove children.
    for (int i = 0; i < Node().Children().Count(); ++i) {
        if (const Ref<LayoutRect> child = Node().Children()[i]->Find<LayoutRect>()) {
            child->Refresh();
        }
    }
}

void LayoutRect::MarkForRebuild() {
    LayoutController::MarkAllOn(Node());
    // The parent's controllers too, since they place this object by its size.
    if (const Ref<SceneObject> parent = Node().Parent()) {
        LayoutController::MarkAllOn(*parent);
    }
}

} // namespace ostrel
