/*
 * Ties an object's active flag to its animator. SetObjectActive starts Show, which waits for other
 * widgets to close, or Hide, which waits for its own closing animation; a new request stops the
 * old one. AnimationPlayer plays a single animator state on request or when enabled.
 */
#include "client/presentation/widgets/AnimActive.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "server/state/TimeService.h"

namespace ostrel {

OSTREL_REFLECT(AnimActive) {
    OSTREL_FIELDS(activeParamsName, closeAnimName, openingAnimName, openAnimName, closingAnimName, openAfterClose);
    OSTREL_READ_ONLY(CurAnimActiveState);
}

AnimActive::AnimActiveState AnimActive::CurAnimActiveState() const {
    if (!Node().IsActiveInHierarchy()) {
        return AnimActiveState::Close;
    }
    const std::string state = Node().Find<Animator>()->StateName();
    if (state == openingAnimName) {
        return AnimActiveState::Opening;
    }
    if (state == openAnimName) {
        return AnimActiveState::Open;
    }
    // An animator state that matches none of the three names counts as Close, so a wrong name ends
    // the wait in Hide early.
    return state == closingAnimName ? AnimActiveState::Closing : AnimActiveState::Close;
}

void AnimActive::SetObjectActive(bool active) {
    // Hosted elsewhere, since an inactive object runs no routines.
    routineHandle.Stop();
    routineHandle = TimeService::Instance()->StartTask(this, active ? Show() : Hide());
}

Routine AnimActive::Show() {
    const auto isShowing = [](const Weak<AnimActive>& other) {
        return other && other->CurAnimActiveState() != AnimActiveState::Close;
    };
    // Checked again every frame until all the others are closed; destroyed ones do not count.
    while (openAfterClose.Any(isShowing)) {
        co_await NextFrame();
    }
    if (IsAlive()) {
        Node().SetActive(true);
    }
}

Routine AnimActive::Hide() {
    Node().Find<Animator>()->SetBool(activeParamsName, false);
    // An inactive object reads as Close, so hiding it again ends at once. IsAlive comes first
    // because the component may be destroyed during the wait.
    while (IsAlive() && CurAnimActiveState() != AnimActiveState::Close) {
        co_await NextFrame();
    }
    if (IsAlive()) {
        Node().SetActive(false);
    }
}

OSTREL_REFLECT(AnimationPlayer) {
    OSTREL_FIELDS(stateName, playOnEnable);
}

void AnimationPlayer::PlayAnimation() {
    if (const Ref<Animator> animator = Node().Find<Animator>(); animator && animator->IsInitialized()) {
        animator->Play(stateName);
    }
}

void AnimationPlayer::OnEnable() {
    if (playOnEnable) {
        PlayAnimation();
    }
}

void AnimationPlayer::OnDisable() {
    if (const Ref<Animator> animator = Node().Find<Animator>()) {
        animator->Play(stateName);
        // Applies the pose now, as the object is going out of use.
        animator->Advance(App().Time().Delta());
    }
}

} // namespace ostrel
