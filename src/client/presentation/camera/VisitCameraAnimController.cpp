/*
 * Plays a camera animation that a touch can end early, and pins an interface element to a point of
 * the map. Each play starts two routines: one waits out the animation's length, the other polls
 * for touches, and both end in the same stop. The follower separately projects a world position
 * through the map's camera in every late update.
 */
#include "client/presentation/camera/VisitCameraAnimController.h"

#include "client/tilemap/TileMapGridRoot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

OSTREL_REFLECT(VisitCameraAnimController) {
    OSTREL_FIELDS(animator, animName, length);
}

void VisitCameraAnimController::Play() {
    Stop();
    animator->SetEnabled(true);
    playing = StartRoutine(PlayRoutine());
    // The handle must be set first, because the watch begins by testing it. No handle is kept for
    // the watch, which ends itself: after a second `Play`, the first watch holds 1 while `plays`
    // is 2.
    StartRoutine(WatchInput(++plays));
}

void VisitCameraAnimController::Stop() {
    if (!playing.IsRunning()) {
        return;
    }
    animator->SetEnabled(false);
    playing.Stop();
    playing = {};
}

Routine VisitCameraAnimController::PlayRoutine() {
    animator->Play(animName);
    animator->Advance(0);
    co_await Seconds(length);
    Stop();
}

Routine VisitCameraAnimController::WatchInput(int play) {
    const auto isOwnPlayRunning = [this, play] { return play == plays && playing.IsRunning(); };
    if (isOwnPlayRunning()) {
        co_await Seconds(UntouchableSeconds);
    }
    while (isOwnPlayRunning()) {
        if (Input::Instance().TouchCount() > 0) {
            Stop();
            break;
        }
        co_await NextFrame();
    }
}

OSTREL_REFLECT(TileMapPosScreenFollow) {
    OSTREL_FIELDS(followTransform);
}

void TileMapPosScreenFollow::OnCreate() {
    target = Node().Find<LayoutRect>();
    if (!target) {
        return Log::ErrorAt(this, "TileMapPosScreenFollow needs a LayoutRect on its own object");
    }
    const Ref<SceneObject> above = Node().Parent();
    parent = above ? above->Find<LayoutRect>() : nullptr;
    if (!parent) {
        Log::ErrorAt(this, "TileMapPosScreenFollow needs a LayoutRect on its parent");
    }
}

void TileMapPosScreenFollow::OnLateUpdate() {
    // With nothing to follow, the element keeps its last place.
    if (!followTransform || !target || !parent) {
        return;
    }
    const Vector2 screen = TileMapGridRoot::Instance()->mapCamera->WorldToScreen(followTransform->Position());
    target->SetAnchoredPosition(parent->ScreenToLocal(screen));
}

} // namespace ostrel
