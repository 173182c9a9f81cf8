/*
 * Carries out tutorial steps tied to particular controls, missions and places: revealing a new
 * button, holding a mission locked, moving the camera and waiting for a real click. The binders
 * that start a routine first store the completion callback in OnTriggerTutorial, and the routine
 * leads to the step's end. Registration, input handling and completion come from their base
 * classes, and the order of those calls matters. The mission binder also reacts to another
 * mission's state to ask for its step by itself.
 */
#include "client/tutorial/PanelTutorialBinders.h"

#include "client/panels/missions/MainMissionItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/GameStateManager.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/input/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

OSTREL_REFLECT(StartRegisteredBinder) {}

OSTREL_REFLECT(SystemUnlockTutorialBinder) {
    OSTREL_FIELDS(unlockTarget, animationRoot, unlockDuration, stage, anchorPos, posCurve);
}

OSTREL_REFLECT(MainMissionLockPendingTutorialBinder) {
    OSTREL_FIELDS(mainMissionID, preMainMissionID);
}

OSTREL_REFLECT(FocusTutorialBinder) {
    OSTREL_FIELDS(focusTarget);
}

OSTREL_REFLECT(UIIndicatorTutorialBinder) {
    OSTREL_FIELDS(indicator, button);
}

OSTREL_REFLECT(FeedAccelerateTutorialBinder) {
    OSTREL_FIELDS(displayZoneItemID, block);
}

// Registered at start

void StartRegisteredBinder::OnStart() {
    RegisterWhileAhead();
}

// The new button

void SystemUnlockTutorialBinder::OnEnable() {
    // The button shows only once its stage is complete; with no TutorialManager it is hidden. This
    // is decided before the base class's own enabling runs.
    if (unlockTarget) {
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        unlockTarget->SetActive(tutorial && tutorial->CheckConditionStageStateComplete(stage));
    }
    MaskTutorialItem::OnEnable();
}

// Takes the place of the base class's trigger without calling it, so it keeps completedAction and
// triggeredCount up to date itself before the reveal starts.
void SystemUnlockTutorialBinder::OnTriggerTutorial(Action completed) {
    completedAction = std::move(completed);
    ++triggeredCount;
    StartRoutine(Reveal());
}

// Shows the button, slides it into place and only then focuses on it, so that the hole opens where
// the button has come to rest.
Routine SystemUnlockTutorialBinder::Reveal() {
    if (unlockTarget) {
        unlockTarget->SetActive(true);
    }
    co_await NextFrame();
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance(); tutorial && tutorial->circleMask) {
        tutorial->circleMask->SetActive(false);
    }
    // With fewer than two positions, or nothing to move, the slide is left out and the focus
    // follows directly.
    if (anchorPos.Count() >= 2 && animationRoot) {
        LayoutRect& rect = LayoutRect::Of(*animationRoot);
        float timer = 0;
        while (true) {
            timer += App().Time().Delta();
            // Past the end the final position is set exactly, whatever the curve or the last frame
            // gives. With a duration of 0.5 s and frames of 0.2 s, the curve is read at 0.4 and
            // 0.8, and the third frame, at 0.6 s, snaps to anchorPos[1].
            if (timer > unlockDuration) {
                rect.SetAnchoredPosition(anchorPos[1]);
                break;
            }
            rect.SetAnchoredPosition(Lerp(anchorPos[0], anchorPos[1], posCurve.Evaluate(timer / unlockDuration)));
            co_await NextFrame();
        }
    }
    co_await Focus();
}

// Replaces the base class's test for a target out of sight: here the text is held back while a
// message box is open.
bool SystemUnlockTutorialBinder::IsOverrideContent() const {
    return MessageBoxManager::IsAnyOpen();
}

// An inactive node shows the text at once instead of waiting for the main menu.
void SystemUnlockTutorialBinder::OverrideShowContent(Action show) {
    if (Node().IsActiveInHierarchy()) {
        StartRoutine(ShowOnMainMenu(std::move(show)));
    } else {
        show();
    }
}

// Both conditions must hold in the same frame: the main menu on top and no box open. A box that
// closes to reveal another screen therefore keeps the text waiting.
Routine SystemUnlockTutorialBinder::ShowOnMainMenu(Action show) {
    while (true) {
        const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
        if (screens && screens->GetPeekStateName() == "MainMenu" && !MessageBoxManager::IsAnyOpen()) {
            break;
        }
        co_await NextFrame();
    }
    // A lesson taken back meanwhile, as a heart lesson is when the hearts fill up, has no text to show.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        tutorial && tutorial->InTutorialStep(Step())) {
        show();
    }
}

// The held mission

void MainMissionLockPendingTutorialBinder::OnStart() {
    GameStateManager& state = GameStateManager::Instance();
    mainMission = state.TryGetMainMissionModel(mainMissionID);
    preMainMission = state.TryGetMainMissionModel(preMainMissionID);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Once this stage is complete the binder neither registers nor holds the mission.
    if (!tutorial || tutorial->CheckConditionStageStateComplete(ConditionTutorialStage::FixDisplayZone)) {
        return;
    }
    // Registered before the missions are checked, so the step can still be triggered when nothing
    // is held; OnTriggerTutorial then completes at once if the mission is absent.
    Register();
    const Ref<MainMissionItemModel> held = mainMission;
    const Ref<MainMissionItemModel> previous = preMainMission;
    // Held back with nothing to wait for, the mission would stay locked for good.
    if (!held || !previous) {
        Log::Warning("The held mission {0} or the one before it, {1}, is not in the data; nothing is held",
                     mainMissionID, preMainMissionID);
        return;
    }
    if (held->State() == MissionState::Lock) {
        held->LockPending = true;
        // Listens only while the previous mission is still locked. If it has already moved on, no
        // change may follow, so the handler is called directly below to look at the present state.
        if (previous && previous->State() == MissionState::Lock) {
            previous->OnMissionStateChanged.Add(this, &Self::OnPreviousMissionChanged);
            return;
        }
    }
    OnPreviousMissionChanged();
}

// The mission model can outlive this binder, so the handler that points here has to be taken off.
void MainMissionLockPendingTutorialBinder::OnDestroy() {
    TutorialStepBinder::OnDestroy();
    if (const Ref<MainMissionItemModel> previous = preMainMission) {
        previous->OnMissionStateChanged.Remove(this, &Self::OnPreviousMissionChanged);
    }
}

void MainMissionLockPendingTutorialBinder::OnPreviousMissionChanged() {
    const Ref<MainMissionItemModel> previous = preMainMission;
    // Other states are passed over with the handler left in place, so the step is asked for only
    // when the previous mission becomes open to play.
    if (!previous || previous->State() != MissionState::Uncompleted) {
        return;
    }
    // Taken off before the step is asked for, so later changes of the mission do not ask again.
    previous->OnMissionStateChanged.Remove(this, &Self::OnPreviousMissionChanged);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->TryNotifyTutorial(GuideStepType::DisplayZoneFocus1, true, true, false);
    }
}

void MainMissionLockPendingTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    const Ref<MainMissionItemModel> held = mainMission;
    // A mission that is absent or no longer locked has nothing to release, and waiting for it
    // could hold the step up.
    if (!held || held->State() != MissionState::Lock) {
        return Complete();
    }
    // The hold is lifted before the state is worked out again, so that OnMissionStateChange
    // already sees the mission free.
    held->LockPending = false;
    held->OnMissionStateChange();
    StartRoutine(WaitForUnlock());
}

Routine MainMissionLockPendingTutorialBinder::WaitForUnlock() {
    // Also ends if the mission itself goes away, since it is held weakly. One more frame passes
    // before completion is reported.
    while (mainMission && mainMission->State() != MissionState::Uncompleted) {
        co_await NextFrame();
    }
    co_await NextFrame();
    Complete();
}

// The camera's focus

void FocusTutorialBinder::OnCreate() {
    if (inputCollider) {
        inputCollider->SetEnabled(false);
    }
}

void FocusTutorialBinder::OnStart() {
    RegisterWhileAhead();
}

void FocusTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    // The menu's input is taken before the routine starts, the map's as its first act, and
    // HandBack comes only after the camera has arrived.
    TakeMenuInput();
    StartRoutine(Focus());
}

Routine FocusTutorialBinder::Focus() {
    TakeMapInput();
    co_await QuietWait();
    // The binder's own node serves as the fallback for a missing focusTarget.
    co_await FocusCamera(PositionOr(focusTarget, Node()));
    HandBack();
}

// The real button

void UIIndicatorTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    StartRoutine(WaitForClick());
}

Routine UIIndicatorTutorialBinder::WaitForClick() {
    if (indicator) {
        indicator->SetActive(true);
    }
    // Set before the handler is added, so that a click cannot be overwritten by this line.
    waitClick = true;
    if (button) {
        button->Clicked.Add(this, &Self::OnButtonClicked);
    }
    while (waitClick) {
        co_await NextFrame();
    }
    if (indicator) {
        indicator->SetActive(false);
    }
    // Tested again because the button may have gone during the wait. The handler comes off before
    // completion, so ordinary clicks afterwards no longer reach the binder.
    if (button) {
        button->Clicked.Remove(this, &Self::OnButtonClicked);
    }
    Complete();
}

// The speed-up

void FeedAccelerateTutorialBinder::OnStart() {
    // blockModel stays unset when the zone is not found.
    if (const Ref<DisplayZoneItemModel> zone =
            GameStateManager::Instance().GetDisplayZoneItemModel(displayZoneItemID)) {
        blockModel = zone->Block(block);
    }
}

} // namespace ostrel
