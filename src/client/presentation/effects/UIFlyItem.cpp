/*
 * Carries one icon to its target with a tween, either straight or along a curve of two segments,
 * and finishes in Land. Set delayTime, indexOffset and targetType before StartFlyingFromUI2UI,
 * since the wait, the scale and the notice to the manager come from them.
 */
#include "client/presentation/effects/UIFlyItem.h"

#include "engine/animation/Tween.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/MathUtility.h"

namespace ostrel {

namespace {

constexpr Vector2 swingReach{2, 1};

/// Swings out, away from the target's side, and then arcs into the target along the line from the start.
List<CubicSegment> SwingPath(Vector3 from, Vector3 to) {
    const Vector3 aside(to.x < from.x ? swingReach.x : -swingReach.x, 0, 0);
    const Vector3 toward(0, to.y > from.y ? swingReach.y : -swingReach.y, 0);
    // From (0, 0) to (10, 5), aside is -2 and toward is 1, so the turn lies at (-2, 1), behind the
    // start and a little above it.
    const Vector3 turn = from + aside + toward;
    return {{from + aside, from + aside - toward, turn}, {turn, to + Normalized(from - to), to}};
}

} // namespace

OSTREL_REFLECT(UIFlyItem) {
    OSTREL_FIELDS(useBezier, duration, onlyDisable, delayTime, indexOffset, scaleOffset, icon, text, targetType);
}

void UIFlyItem::StartFlyingFromUI2UI(Vector3 srcPosition, Vector3 targetPosition, Action action, bool enablePrepare) {
    SetFlyState(enablePrepare ? FlyStateType::Prepare : FlyStateType::Flying);
    Node().SetPosition(srcPosition);
    CompleteAction = std::move(action);
    Tween& flight = useBezier ? Tween::MoveAlong(Node(), SwingPath(srcPosition, targetPosition), duration)
                              : Tween::Move(Node(), targetPosition, duration);
    flight.After(delayTime).With(Ease::QuadIn).Then({this, &UIFlyItem::Land});
}

void UIFlyItem::SetIcon(Ref<Sprite> sprite, bool setNativeSize) const {
    if (!icon) {
        return;
    }
    icon->SetSprite(std::move(sprite));
    if (setNativeSize) {
        icon->SetNativeSize();
    }
}

void UIFlyItem::SetFlyState(FlyStateType value) {
    flyState = value;
    if (value == FlyStateType::Flying) {
        // With a scaleOffset of (0.1, 0.1), the icon at index 2 shrinks to 0.8 and the one at 0
        // keeps its full size. Other states leave the scale as it is.
        Node().SetLocalScale(MathUtility::One2 - scaleOffset * indexOffset);
    }
}

void UIFlyItem::Land() {
    onlyDisable ? Node().SetActive(false) : Node().Destroy();
    // The manager clears its instance when disabled, which can happen during a flight; the
    // callback still runs then.
    if (const Ref<UIItemFlyManager> manager = UIItemFlyManager::Instance()) {
        manager->OnItemReachTarget(targetType, 0);
    }
    CompleteAction();
}

} // namespace ostrel
