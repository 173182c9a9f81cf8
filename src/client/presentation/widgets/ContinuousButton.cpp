/*
 * Fires a bound command at the press and repeats it while the pointer stays down. OnPointerDown
 * begins the hold, OnUpdate carries it through Hold, Lerp and Continuous, and EndHold stops it on
 * release, on disabling or when a firing is blocked. The press and the repeats all go through
 * OnButtonClick, so the same checks stand before each of them.
 */
#include "client/presentation/widgets/ContinuousButton.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/playables/ParticleHelper.h"
#include "client/presentation/playables/ParticlePlayable.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/IDataContext.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

namespace {

constexpr int clickFxOrder = 1;

bool IsComingSoonBoxOpen() {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    return boxes && boxes->CurrentOpenMSG() == ScreenStates::ComingSoonMessageBox;
}

bool IsTutorialBusy() {
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    return tutorials && !tutorials->IsTutorialIdle();
}

} // namespace

OSTREL_REFLECT(ContinuousButton) {
    OSTREL_FIELDS(path, holdMaxTime, continuousRange, speedLerpTime, animator, clickFx, clickFxKey, fxPoint);
    OSTREL_WRITE_ONLY(Command);
}

void ContinuousButton::OnStart() {
    binding = New<Binding>(path, this, "Command");
    binding->SetFlags(ControlFlags::ResetTargetValue);
    BindingUtility::AddBinding({binding}, Node(), dataContext);
}

void ContinuousButton::OnDestroy() {
    if (binding) {
        BindingUtility::RemoveBinding({binding}, dataContext);
    }
}

void ContinuousButton::OnDisable() {
    Selectable::OnDisable();
    EndHold(); // A hidden button does not hear of the release.
}

void ContinuousButton::OnUpdate() {
    UpdateHoldState();
    if (command) {
        // While the command cannot run, UpdateHoldState returns early: the timers stand still, but
        // the hold is not ended.
        SetInteractable(command->CanExecute());
    }
}

void ContinuousButton::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // This comes before `pointerDown` is set, so a busy tutorial stops the repeats but not the
    // press itself.
    OnButtonClick();
    if (IsRunning()) {
        holdTimer = 0;
        interactionState = InteractionState::Hold;
        pointerDown = true;
    }
}

void ContinuousButton::OnPointerUp(PointerEvent& event) {
    Selectable::OnPointerUp(event);
    EndHold();
}

void ContinuousButton::EndHold() {
    interactionState = InteractionState::None;
    pointerDown = false;
}

void ContinuousButton::UpdateHoldState() {
    if (interactionState == InteractionState::None || !Interactable()) {
        return;
    }
    holdTimer += App().Time().Delta();
    clickTimer += App().Time().Delta();
    if (interactionState == InteractionState::Hold) {
        if (holdTimer > holdMaxTime) {
            clickSpan = continuousRange.x;
            // From here `holdTimer` measures the speeding up and no longer the wait before it.
            holdTimer = clickTimer = 0;
            interactionState = InteractionState::Lerp;
            OnButtonClick();
        }
        return;
    }
    if (clickTimer > clickSpan) {
        clickTimer = 0;
        // With the default values the first repeat comes after 0.5 seconds and the next 0.3 later.
        // By then the span is 0.3 - 0.2 * 0.3 / 2 = 0.27, and after one second of speeding up it
        // is 0.2.
        clickSpan = Lerp(continuousRange.x, continuousRange.y, holdTimer / speedLerpTime);
        OnButtonClick();
    }
    // The firing above may have ended the hold. The state is then None, and this test keeps it
    // from being revived as Continuous.
    if (interactionState == InteractionState::Lerp && holdTimer > speedLerpTime) {
        clickTimer = 0;
        clickSpan = continuousRange.y;
        interactionState = InteractionState::Continuous;
    }
}

void ContinuousButton::OnButtonClick() {
    if (IsComingSoonBoxOpen() || (pointerDown && IsTutorialBusy())) {
        return EndHold();
    }
    if (command && command->CanExecute()) {
        PlayClickEffect();
        command->Execute();
    }
}

void ContinuousButton::PlayClickEffect() {
    if (animator) {
        animator->SetTrigger("Pressed");
    }
    if (clickFxKey.empty()) {
        ParticleHelper::PlayFx(clickFx.Get());
    } else {
        // A key needs `fxPoint` to be set as well, since it is dereferenced here.
        UIFxPlayableController::Instance()->Play(clickFxKey, *fxPoint, clickFxOrder);
    }
}

bool ContinuousButton::OverUI() const {
    const Ref<SceneObject> hit = PointerDispatcher::Instance().ObjectAt(Input::Instance().PointerPosition());
    // Only the button and its direct children count. A hit on anything deeper gives false.
    return hit && (hit == &Node() || hit->Parent() == &Node());
}

} // namespace ostrel
