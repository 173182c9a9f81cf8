/*
 * Plays a timed camera animation as one tutorial step, with map and screen input off while it
 * runs, and separately queues a stage's opening step while the scene is being created. Input comes
 * back on before the step reports completion, so whatever follows starts with a working pointer.
 */
#include "client/tutorial/TutorialAnimationIntroBinder.h"

#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TutorialAnimationIntroBinder) {
    OSTREL_FIELDS(duration, cameraAnimator, animName);
}

OSTREL_REFLECT(IntroTutorialRegister) {
    OSTREL_FIELDS(guideStepType, stage, camera, cameraAt);
}

void TutorialAnimationIntroBinder::OnStart() {
    if (cameraAnimator) {
        // Off until the step is triggered, so that the animator does not drive the camera before
        // then.
        cameraAnimator->SetEnabled(false);
    }
    RegisterWhileAhead();
}

void TutorialAnimationIntroBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    if (cameraAnimator) {
        cameraAnimator->SetEnabled(true);
        cameraAnimator->Play(animName);
    }
    TileMapGridRoot::Instance()->disableInput = true;
    if (const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance()) {
        // Play passes the same type name with true; the two keys must match.
        screens->SetInputState(StaticType().Name(), false);
    }
    StartRoutine(Play());
}

Routine TutorialAnimationIntroBinder::Play() {
    co_await Seconds(duration);
    if (cameraAnimator) {
        cameraAnimator->SetEnabled(false);
    }
    TileMapGridRoot::Instance()->disableInput = false;
    if (const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance()) {
        screens->SetInputState(StaticType().Name(), true);
    }
    Complete();
}

void IntroTutorialRegister::OnCreate() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || tutorial->CheckConditionStageStateComplete(stage)) {
        return;
    }
    if (const Ref<SceneObject> looking = camera) {
        // Only x and y come from cameraAt; the camera keeps its own depth.
        looking->SetLocalPosition({cameraAt, looking->LocalPosition().z});
    }
    tutorial->TryNotifyTutorial(guideStepType, true, true, false);
}

} // namespace ostrel
