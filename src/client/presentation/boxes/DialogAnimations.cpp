/*
 * Drives two effects that start over whenever their object is enabled: one hides content behind a
 * blocker for a set time, the other slides a rectangle vertically.
 */
#include "client/presentation/boxes/DialogAnimations.h"

#include "engine/animation/Tween.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/OpacityGroup.h"

namespace ostrel {

OSTREL_REFLECT(DialogCanvasGroupAlpha) {
    OSTREL_FIELDS(waitSecends, blocker);
}

Routine DialogCanvasGroupAlpha::Reveal() {
    SetHidden(true);
    co_await Seconds(waitSecends);
    SetHidden(false);
}

void DialogCanvasGroupAlpha::SetHidden(bool hidden) {
    // Inactive groups are included, so content switched on during the wait is hidden too.
    for (const Ref<OpacityGroup>& group : Node().FindAllInChildren<OpacityGroup>(Inactive::Include)) {
        group->SetAlpha(hidden ? 0 : 1);
    }
    if (blocker) {
        blocker->SetActive(hidden);
    }
}

OSTREL_REFLECT(DialogMaskMoveAnimation) {
    OSTREL_FIELDS(startPosition, endPosition, duration);
}

void DialogMaskMoveAnimation::OnEnable() {
    PlaceAt(0);
    Tween::Run(*this, duration, {this, &DialogMaskMoveAnimation::PlaceAt}).With(Ease::SineIn);
}

void DialogMaskMoveAnimation::PlaceAt(float share) {
    LayoutRect& rect = LayoutRect::Of(Node());
    // Keeps x as it is. From -100 to 300, a share of 0.25 gives a y of 0.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, Lerp<float>(startPosition, endPosition, share)});
}

} // namespace ostrel
