/*
 * Watches missions, the player's level, hearts, fog, enclosures and map items, and queues a
 * tutorial step once its condition holds. The usual path is that OnStart leaves if the stage is
 * complete, finds its model, tests the condition at once and otherwise subscribes; the change
 * handler tests again and calls StartTutorial, whose true result tells the caller to stop
 * listening. Several controllers also hold back missions, boxes, dirt, an animal or an expansion,
 * so that the player does not get ahead of the lesson. Where the player is already past a lesson,
 * its stage may be saved instead of taught.
 */
#include "client/tutorial/TutorialControllers.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/ViewModelManager.h"
#include "client/panels/handbook/HandbookViewModel.h"
#include "client/panels/menu/MainMenuViewModel.h"
#include "client/panels/missions/DailyMissionViewModel.h"
#include "client/panels/missions/MainMissionItemModel.h"
#include "client/panels/shop/ShopViewModel.h"
#include "client/panels/tourists/TouristViewModel.h"
#include "client/presentation/localization/Localization.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/MapFeedback.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/items/BoxTileMapItemModel.h"
#include "client/world/items/CollectFixTileMapItemModel.h"
#include "client/world/items/CollectTileMapItemModel.h"
#include "client/world/items/CropTileMapItemModel.h"
#include "client/world/items/NutritionRoomTileMapItemModel.h"
#include "client/world/items/NutritionTileMapItemModel.h"
#include "client/world/items/PollutionTileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/FeedViewModel.h"
#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "server/link/ClientService.h"
#include "server/state/records/PlayerMessage.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

constexpr std::string_view collectTileGuideStep = "135";
// MarkBegun stores this in the preferences under the controller's type name and Begun compares
// with it, so changing the text makes lessons begun in earlier runs look as if they had not been.
constexpr std::string_view beganValue = "StartTutorial";
constexpr std::string_view freeOfferTextKey = "Tutorial.EnterAddHeart1_Free";
/// How long a lesson that needs a keeper waits for a free one before it asks anyway.
constexpr double keeperWait = 90;

/// When a wait for a free keeper begun now gives up: by the steady clock, which a calendar set back or on leaves alone.
double KeeperWaitEnds() {
    return App().Time().Unscaled() + keeperWait;
}

PlayerMessage& Player() {
    // The result is dereferenced unchecked, so the player's message has to exist before a
    // controller calls this.
    return *PlayerCharacter::Instance().PlayerMsg();
}

/// The first map model of a kind whose item id is `itemID`.
template <class Model>
Ref<Model> FirstWithItemID(const ObservableList<Ref<Model>>& models, std::string_view itemID) {
    for (const Ref<Model>& model : models) {
        if (model->ItemID() == itemID) {
            return model;
        }
    }
    // Null means that the id set in the scene matches nothing on the map; the callers warn and do
    // not start.
    return nullptr;
}

bool IsComplete(uint64_t stage) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Without a manager a stage counts as complete, so a controller that asks here first stays
    // idle and neither queues a step nor holds anything back.
    return !tutorial || tutorial->CheckConditionStageStateComplete(stage);
}

bool IsComplete(ConditionTutorialStage stage) {
    return IsComplete(static_cast<uint64_t>(stage));
}

/// Queues the step unless its stage is complete or it is queued already.
void AskFor(GuideStepType step) {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->TryNotifyTutorial(step, true, true, false);
    }
}

bool HasBinderFor(GuideStepType step) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial) {
        return false;
    }
    const Weak<ITutorialBinder>* binder = tutorial->TutorialContainer().Find(step);
    // The container keeps weak pointers, so an entry can outlast its binder. Both the entry and
    // the binder behind it have to be there.
    return binder && *binder;
}

} // namespace

OSTREL_REFLECT(TutorialTrigger) {
    OSTREL_FIELDS(step, stage, needsKeeper);
}
OSTREL_REFLECT(MissionStateTutorialController) {
    OSTREL_FIELDS(mainMissionID, targetMissionState, targetStep);
}
OSTREL_REFLECT(DailyMissionTutorialController) {}
OSTREL_REFLECT(OpenBox2TutorialController) {
    OSTREL_FIELDS(lockPendingMission);
}
OSTREL_REFLECT(MissionUnlockTutorialController) {
    OSTREL_FIELDS(preMainMissionID);
}
OSTREL_REFLECT(DisplayableTutorialController) {}
OSTREL_REFLECT(HandbookTutorialController) {}
OSTREL_REFLECT(UnlockMissionStateTutorialController) {}
OSTREL_REFLECT(LevelTutorialController) {
    OSTREL_FIELDS(level);
}
OSTREL_REFLECT(CleanAnimalPollutionTutorialController) {}
OSTREL_REFLECT(ExpandDisplayZoneTutorialController) {
    OSTREL_FIELDS(displayZoneItemID, targetLevel);
}
OSTREL_REFLECT(HeartTutorialController) {}
OSTREL_REFLECT(FirstHeartShopTutorialController) {}
OSTREL_REFLECT(SecondHeartShopTutorialController) {}
OSTREL_REFLECT(StateContinueTutorialController) {
    OSTREL_FIELDS(preStage);
}
OSTREL_REFLECT(HoldBoxesTutorialController) {
    OSTREL_FIELDS(stage, mainMissionID);
}
OSTREL_REFLECT(CollectBegunTutorialController) {
    OSTREL_FIELDS(stage, preStage, collectItemID);
}
OSTREL_REFLECT(UnlockFog2TutorialController) {}
OSTREL_REFLECT(FogUnlockTutorialController) {
    OSTREL_FIELDS(fogItemID, learntWithMission);
}
OSTREL_REFLECT(TouristVisitTutorialController) {
    OSTREL_FIELDS(displayZoneItemID);
}
OSTREL_REFLECT(NutritionRoomTutorialController) {
    OSTREL_FIELDS(nutritionRoomItemID);
}
OSTREL_REFLECT(FeedAnimalTutorialController) {
    OSTREL_FIELDS(preMainMissionID, displayZoneItemID, block);
}
OSTREL_REFLECT(SimpleTutorialController) {
    OSTREL_FIELDS(relateButton, tutorialHand, tutorial, checkOnEndble);
}

// What they share

bool TutorialTrigger::StageComplete() const {
    return IsComplete(stage);
}

void TutorialTrigger::AskWhenReady() {
    if (!needsKeeper) {
        return AskNow();
    }
    // The exchange lets one wait run at a time: a second call while the routine is still polling
    // finds true and starts nothing.
    if (!std::exchange(waitingForAnyKeeper, true)) {
        StartRoutine(AskOnceKeeperFree());
    }
}

// Both ways through AskWhenReady end here. ExpandDisplayZoneTutorialController has an AskNow of
// its own, which lifts its hold on the enclosure before it queues the step.
void TutorialTrigger::AskNow() {
    AskFor(step);
}

Routine TutorialTrigger::AskOnceKeeperFree() {
    // A lesson asked for at the same moment, or under way, may send the keeper who is free now: this one waits for its
    // turn first, and then for a free keeper. Keepers kept busy without a break do not keep it away for long: then it
    // asks, and its job waits in line.
    std::optional<double> giveUp;
    while (!StageComplete()) {
        co_await Seconds(0.5f);
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        // Until the manager allows it, neither the keeper test nor the time limit starts, so time
        // spent behind another lesson does not count against this one's wait.
        if (!tutorial || !tutorial->CanReload()) {
            continue;
        }
        if (TileMapItemViewModel::Instance()->HasIdleNpc()) {
            break;
        }
        // An empty giveUp marks the first check that found no keeper free, so the toast shows
        // once. If that check comes at second 200, the limit is 290, and the first permitted check
        // at or after 290 leaves the loop even with all keepers busy.
        if (!giveUp) {
            ShowToast(Localized(TranslationID::Hint_LessonWaitsForAnyKeeper));
            giveUp = KeeperWaitEnds();
        } else if (App().Time().Unscaled() >= *giveUp) {
            break;
        }
    }
    // Cleared before asking, so that a later AskWhenReady can begin a new wait.
    waitingForAnyKeeper = false;
    if (!StageComplete()) {
        AskNow();
    }
}

void TutorialTrigger::WarnMissing(std::string_view what, std::string_view id) const {
    Log::Warning("{0} on {1} names no {2} {3}; its stage will not start from here", StaticType().Name(), Node().Name(),
                 what, id);
}

// A main mission's state

void MissionStateTutorialController::OnStart() {
    if (StageComplete()) {
        return;
    }
    const Ref<MissionItemModel> found = FindMission();
    if (!found) {
        return WarnMissing(MissionKind(), Format("{0}", mainMissionID));
    }
    mission = found;
    // Tested before subscribing, because a mission that is already far enough may not change again
    // and so would not call the handler.
    if (ConditionHolds()) {
        StartTutorial();
        return;
    }
    found->PropertyChanged.Add(this, &Self::OnMissionChanged);
}

void MissionStateTutorialController::OnDestroy() {
    StopWatching();
}

// UnlockMissionStateTutorialController looks in another dictionary; the rest of the class works
// the same on whichever model comes back.
Ref<MissionItemModel> MissionStateTutorialController::FindMission() const {
    return GameStateManager::Instance().TryGetMainMissionModel(mainMissionID);
}

void MissionStateTutorialController::StopWatching() {
    // The mission is held weakly, so one that has gone needs no removal. This also runs from
    // OnDestroy when the condition held at the start and the handler was not added.
    if (const Ref<MissionItemModel> watched = mission) {
        watched->PropertyChanged.Remove(this, &Self::OnMissionChanged);
    }
}

bool MissionStateTutorialController::ConditionHolds() const {
    // Compares by the order of the MissionState values, so a mission that has already passed the
    // target state counts as well. Reordering that enum would change when lessons start.
    return mission && mission->State() >= targetMissionState;
}

void MissionStateTutorialController::OnMissionChanged(Object&, PropertyName) {
    if (ConditionHolds() && StartTutorial()) {
        StopWatching();
    }
}

bool MissionStateTutorialController::StartTutorial() {
    if (TargetShows()) {
        AskFor(step);
    } else {
        StartRoutine(AskOnceTargetShows());
    }
    // True even if the target is not up yet: OnMissionChanged then stops listening, and a further
    // change of the mission does not start a second AskOnceTargetShows.
    return true;
}

bool MissionStateTutorialController::TargetShows() const {
    // None means that the lesson names no target to wait for, so it may be asked for at once.
    if (targetStep == GuideStepType::None) {
        return true;
    }
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const Ref<ITutorialBinder> binder = tutorial ? tutorial->TutorialContainer().Get(targetStep) : nullptr;
    // Without a binder the engine holds the step until one registers.
    return !binder || binder->HasTarget();
}

Routine MissionStateTutorialController::WaitForTarget() {
    // The stage test keeps the routine from polling on after the lesson is done. If the target
    // already shows, this returns without waiting a frame.
    while (!TargetShows() && !StageComplete()) {
        co_await NextFrame();
    }
}

Routine MissionStateTutorialController::AskOnceTargetShows() {
    co_await WaitForTarget();
    // The wait may also have ended because the stage was completed; AskFor then queues nothing.
    AskFor(step);
}

bool DailyMissionTutorialController::StartTutorial() {
    // Set before the notification, so that whoever reacts to SystemUnlock by reading the flag
    // finds it true.
    inTutorial = true;
    if (const Ref<DailyMissionViewModel> panel = DailyMissionViewModel::Instance()) {
        panel->PublicNotifyPropertyChanged("SystemUnlock");
    }
    return MissionStateTutorialController::StartTutorial();
}

// The second box

void OpenBox2TutorialController::OnStart() {
    // A completed stage has to leave before the lock below, which is lifted only when a flag reply
    // arrives.
    if (StageComplete()) {
        return;
    }
    const Ref<MainMissionItemModel> pending = GameStateManager::Instance().TryGetMainMissionModel(lockPendingMission);
    if (!pending || !GameStateManager::Instance().TryGetMainMissionModel(mainMissionID)) {
        return WarnMissing("main mission", Format("{0} or {1}", mainMissionID, lockPendingMission));
    }
    pendingMission = pending;
    pending->LockPending = true;
    // Subscribed before SkipOnceClaimed runs, because the save that it sets off is answered
    // through this event, and that answer is what releases the held mission.
    ClientService::Instance().ReplySetTutorialFlagEvent.Add(this, &Self::OnFlagReply);
    watchingReply = true;
    boxMission = GameStateManager::Instance().TryGetMainMissionModel(mainMissionID);
    // A box mission claimed earlier has nothing to teach, so the base class is not started; only
    // the reply is still awaited.
    if (SkipOnceClaimed()) {
        return;
    }
    boxMission->PropertyChanged.Add(this, &Self::OnBoxMissionChanged);
    MissionStateTutorialController::OnStart();
}

void OpenBox2TutorialController::OnDestroy() {
    StopWatchingStage();
    MissionStateTutorialController::OnDestroy();
}

void OpenBox2TutorialController::OnFlagReply(MissionResult, uint64_t) {
    // The arguments of the reply are not read: replies for other stages arrive here too, so the
    // stage itself is asked whether it is complete.
    if (StageComplete()) {
        StopWatchingStage();
        ReleasePending();
    }
}

void OpenBox2TutorialController::StopWatchingStage() {
    // This runs on the reply and again from OnDestroy; the flag keeps the reply handler from being
    // removed twice.
    if (watchingReply) {
        ClientService::Instance().ReplySetTutorialFlagEvent.Remove(this, &Self::OnFlagReply);
        watchingReply = false;
    }
    if (const Ref<MainMissionItemModel> box = boxMission) {
        box->PropertyChanged.Remove(this, &Self::OnBoxMissionChanged);
    }
}

void OpenBox2TutorialController::ReleasePending() {
    if (const Ref<MainMissionItemModel> pending = pendingMission) {
        // Cleared before OnMissionStateChange, so that the mission goes through its state change
        // with the lock already off.
        pending->LockPending = false;
        pending->OnMissionStateChange();
    }
}

bool OpenBox2TutorialController::SkipOnceClaimed() {
    const Ref<MainMissionItemModel> box = boxMission;
    // Claimed is the only state that passes the lesson over. A complete stage is left out so that
    // it is not skipped again.
    if (!box || box->State() != MissionState::Claimed || StageComplete()) {
        return false;
    }
    // The reply to the save lets the held mission go.
    box->PropertyChanged.Remove(this, &Self::OnBoxMissionChanged);
    Log::Warning("The box mission {0} was claimed before its lesson; the lesson is passed over", mainMissionID);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->SkipStage(stage);
    }
    return true;
}

bool OpenBox2TutorialController::StartTutorial() {
    // Replaces the base class's choice between asking now and waiting: this lesson goes through
    // WaitForMission in either case, and true ends the base's watch on the mission.
    StartRoutine(WaitForMission());
    return true;
}

Routine OpenBox2TutorialController::WaitForMission() {
    co_await WaitForTarget();
    co_await NextFrame();
    if (boxMission && !boxMission->FlyDone()) {
        co_await NextFrame();
    }
    if (const Ref<MainMissionItemModel> box = boxMission) {
        box->SetBoxMainMissionItem(true);
    }
    // The step is asked for only after its binder has registered. If the mission goes away or is
    // claimed during the wait, the routine ends without asking, since the box that the lesson
    // speaks of is done with.
    while (!HasBinderFor(step)) {
        if (!mission || mission->State() == MissionState::Claimed) {
            co_return;
        }
        co_await NextFrame();
    }
    AskFor(step);
}

// The mission before a main mission is unlocked

void MissionUnlockTutorialController::OnStart() {
    if (StageComplete()) {
        return;
    }
    const Ref<MainMissionItemModel> previous = GameStateManager::Instance().TryGetMainMissionModel(preMainMissionID);
    if (!previous) {
        return WarnMissing("main mission", Format("{0}", preMainMissionID));
    }
    preMission = previous;
    // There are three cases. A locked mission is watched, an Uncompleted one starts the lesson at
    // once through the handler, and for a mission in any later state TakeUnlock refuses, so
    // nothing is asked or watched.
    if (previous->State() != MissionState::Lock) {
        OnPreviousMissionChanged();
    } else {
        previous->PropertyChanged.Add(this, &Self::OnPreviousMissionProperty);
    }
}

void MissionUnlockTutorialController::OnDestroy() {
    if (const Ref<MainMissionItemModel> previous = preMission) {
        previous->PropertyChanged.Remove(this, &Self::OnPreviousMissionProperty);
    }
}

// Gives true when the mission is Uncompleted and removes the handler before the caller acts, so
// that later changes of the same mission do not start the lesson again. The handlers of the
// derived classes rely on it for that.
bool MissionUnlockTutorialController::TakeUnlock() {
    const Ref<MainMissionItemModel> previous = preMission;
    if (!previous || previous->State() != MissionState::Uncompleted) {
        return false;
    }
    previous->PropertyChanged.Remove(this, &Self::OnPreviousMissionProperty);
    return true;
}

void MissionUnlockTutorialController::OnPreviousMissionChanged() {
    if (TakeUnlock()) {
        AskFor(step);
    }
}

void DisplayableTutorialController::OnPreviousMissionChanged() {
    if (TakeUnlock()) {
        StartRoutine(WaitForMission());
    }
}

Routine DisplayableTutorialController::WaitForMission() {
    co_await NextFrame();
    if (preMission && !preMission->FlyDone()) {
        co_await NextFrame();
    }
    if (const Ref<MainMissionItemModel> previous = preMission) {
        previous->SetDisplayableEntityMissionItem(true);
        previous->PropertyChanged.Add(this, &Self::OnMissionProperty);
        watchingMission = true;
    }
    while (!HasBinderFor(step)) {
        // Asked again on each frame of the wait: a player who finishes the mission before the
        // binder turns up has the stage saved as learnt, and the routine ends here.
        if (LearntIfMissionMovedOn()) {
            co_return;
        }
        co_await NextFrame();
    }
    // Tested once more, because the binder may have been there from the start, in which case the
    // loop did not run, or the mission may have moved on in the last frame.
    if (!LearntIfMissionMovedOn()) {
        AskFor(step);
    }
}

// True means that nothing is left to ask for, either because the stage is complete or because it
// has just been skipped. False means that the mission is still Uncompleted, that the lesson is
// already running, or that the mission or the manager is not there.
bool DisplayableTutorialController::LearntIfMissionMovedOn() {
    const Ref<MainMissionItemModel> mission = preMission;
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (StageComplete()) {
        StopWatchingMission();
        return true;
    }
    if (!mission || !tutorial || mission->State() == MissionState::Uncompleted) {
        return false;
    }
    StopWatchingMission();
    const Ref<TutorialStepConfig>& current = tutorial->GetCurrentTutorial();
    // Compares stages, not steps, so the lesson counts as begun at whichever of its steps the
    // manager stands.
    if (current && current->stage == stage) {
        return false; // Begun: it ends as it began.
    }
    Log::Info("The main mission {0} went on before its lesson {1} came; its stage is saved as learnt", preMainMissionID,
              step);
    tutorial->SkipStage(stage);
    return true;
}

void DisplayableTutorialController::StopWatchingMission() {
    // Several paths end the watch, among them OnDestroy; the exchange makes the calls after the
    // first do nothing.
    if (!std::exchange(watchingMission, false)) {
        return;
    }
    if (const Ref<MainMissionItemModel> mission = preMission) {
        mission->PropertyChanged.Remove(this, &Self::OnMissionProperty);
    }
}

void DisplayableTutorialController::OnDestroy() {
    StopWatchingMission();
    MissionUnlockTutorialController::OnDestroy();
}

void HandbookTutorialController::OnPreviousMissionChanged() {
    if (!TakeUnlock()) {
        return;
    }
    AskFor(step);
    // Set before the handbook is notified, so that a listener that reads the flag on SystemUnlock
    // sees the lesson as under way.
    inTutorial = true;
    if (const Ref<HandbookViewModel> handbook = HandbookViewModel::Instance()) {
        handbook->PublicNotifyPropertyChanged("SystemUnlock");
    }
}

// An unlock mission's state

Ref<MissionItemModel> UnlockMissionStateTutorialController::FindMission() const {
    return GameStateManager::Instance().UnlockMissionDictionary().Get(mainMissionID);
}

// The ecology level

void LevelTutorialController::OnStart() {
    if (StageComplete()) {
        return;
    }
    // If the level is reached but StartTutorial refuses, control falls through to Watch, so that a
    // later change of the player can try again.
    if (PlayerCharacter::Instance().EcologyLevel() >= level && StartTutorial()) {
        return;
    }
    Watch();
}

void LevelTutorialController::OnDestroy() {
    StopWatching();
}

void LevelTutorialController::Watch() {
    // The flag keeps the handler from being added twice, and lets StopWatching do nothing when no
    // watch was begun.
    if (!std::exchange(watching, true)) {
        PlayerCharacter::Instance().PropertyChanged.Add(this, &Self::OnPlayerChanged);
    }
}

void LevelTutorialController::StopWatching() {
    if (std::exchange(watching, false)) {
        PlayerCharacter::Instance().PropertyChanged.Remove(this, &Self::OnPlayerChanged);
    }
}

void LevelTutorialController::OnPlayerChanged(Object&, PropertyName) {
    // The property name is ignored, so any change of the player, not only a new level, retries a
    // start that was refused earlier.
    if (PlayerCharacter::Instance().EcologyLevel() >= level && StartTutorial()) {
        StopWatching();
    }
}

bool LevelTutorialController::StartTutorial() {
    AskFor(step);
    return true;
}

bool CleanAnimalPollutionTutorialController::NeedsFreeKeeper() const {
    // A keeper already sent to the dirt before a quit is busy with the lesson's own work.
    const bool anyWorkedOn = BagManager::Instance().PollutionTileMapItemModels()->Items().Any(
        [](const Ref<PollutionTileMapItemModel>& dirt) {
            return dirt->CurPollutionState() != PollutionTileMapItemModel::PollutionState::CanClean;
        });
    // With no dirt on the map nothing counts as worked on, and the answer rests on the keepers
    // alone.
    return !anyWorkedOn && !TileMapItemViewModel::Instance()->HasIdleNpc();
}

bool CleanAnimalPollutionTutorialController::StartTutorial() {
    // A cleaning already done ends the lesson before keepers are looked at. All three ways out
    // return true, so the level is no longer watched, whether the stage was saved, put off or
    // asked for.
    if (Player().CleanAnimalPollution()) {
        SaveAsLearnt();
        return true;
    }
    if (NeedsFreeKeeper()) {
        // Only the first call shows the toast, holds the dirt and starts the routine; later calls
        // during the wait just report success.
        if (!std::exchange(waitingForKeeper, true)) {
            ShowToast(Localized(TranslationID::Hint_LessonWaitsForKeeper));
            HoldDirt(true);
            StartRoutine(AskOnceKeeperFree());
        }
        return true;
    }
    return LevelTutorialController::StartTutorial();
}

// The dirt waits for the lesson too, so that it is not cleaned before the lesson can show how.
void CleanAnimalPollutionTutorialController::HoldDirt(bool hold) const {
    for (const Ref<PollutionTileMapItemModel>& dirt : BagManager::Instance().PollutionTileMapItemModels()->Items()) {
        // Only holds that carry this stage's id are released, so dirt held for another lesson
        // stays held.
        if (!hold && dirt->LessonHold() == stage) {
            // On the way in, only dirt still in CanClean is held; dirt that a keeper is already
            // working on is left to finish.
            dirt->ReleaseLessonHold();
        } else if (hold && dirt->CurPollutionState() == PollutionTileMapItemModel::PollutionState::CanClean) {
            dirt->HoldForLesson(stage);
        }
    }
}

Routine CleanAnimalPollutionTutorialController::AskOnceKeeperFree() {
    // Keepers kept busy without a break do not keep the lesson away for long: then it asks, and the job waits in line.
    const double giveUp = KeeperWaitEnds();
    // Ends on whichever comes first: a free keeper, dirt already being worked on, a completed
    // stage or the end of the 90 seconds.
    while (NeedsFreeKeeper() && !StageComplete() && App().Time().Unscaled() < giveUp) {
        co_await Seconds(0.5f);
    }
    waitingForKeeper = false;
    // Done before the checks below, so that the dirt is let go however the wait ended, even if the
    // stage is complete.
    HoldDirt(false);
    if (StageComplete()) {
        co_return;
    }
    // Read again, since the first cleaning may have been done during the wait.
    if (Player().CleanAnimalPollution()) {
        SaveAsLearnt();
    } else {
        // Calls the base class directly. After a time-out this class's own StartTutorial would
        // still find no keeper free and would begin the same wait again.
        LevelTutorialController::StartTutorial();
    }
}

// A player who has cleaned on their own before the lesson came has nothing left to learn from it; waiting for a first
// cleaning that has already been would hold the tutorial for ever.
void CleanAnimalPollutionTutorialController::SaveAsLearnt() const {
    Log::Info("A cleaning was done before its lesson came; the lesson's stage is saved as learnt");
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->SkipStage(stage);
    }
}

void ExpandDisplayZoneTutorialController::OnStart() {
    if (StageComplete()) {
        return;
    }
    const Ref<DisplayZoneItemModel> found = GameStateManager::Instance().GetDisplayZoneItemModel(displayZoneItemID);
    if (!found) {
        return WarnMissing("enclosure", displayZoneItemID);
    }
    zone = found;
    // Has to be set before the base class's OnStart, which may call StartTutorial at once. Set
    // afterwards, it would put back the hold that StartTutorial or AskNow had just lifted.
    found->lock1To2Fix = true;
    LevelTutorialController::OnStart();
}

bool ExpandDisplayZoneTutorialController::StartTutorial() {
    const Ref<DisplayZoneItemModel> enclosure = zone;
    if (!enclosure) {
        // With the enclosure gone there is nothing to teach; true ends the watch on the level.
        return true;
    }
    // Already expanded far enough, for example level 2 with a targetLevel of 2: the hold is lifted
    // and no step is queued. The false leaves the player watched.
    if (enclosure->ExpandLevel() >= targetLevel) {
        enclosure->lock1To2Fix = false;
        return false;
    }
    // The expansion stays held while the lesson waits for a keeper.
    AskWhenReady();
    return true;
}

void ExpandDisplayZoneTutorialController::AskNow() {
    if (const Ref<DisplayZoneItemModel> enclosure = zone) {
        // Lifted just before the step is queued, because the lesson is about the very expansion
        // that was held.
        enclosure->lock1To2Fix = false;
    }
    AskFor(step);
}

// Short of hearts

void HeartTutorialController::OnStart() {
    if (!StageComplete()) {
        WatchHearts();
    }
}

void HeartTutorialController::OnDestroy() {
    StopWatching();
    WithdrawWhenFull(false);
}

void HeartTutorialController::AskWhileShort() {
    AskFor(step);
    // From here on the hearts are watched as well, so that a lesson queued during a shortage can
    // be withdrawn if they fill up first.
    WithdrawWhenFull(true);
}

void HeartTutorialController::WithdrawWhenFull(bool watch) {
    // The exchange stores the new value and returns the old one. Going from false to true they
    // differ and the handler is added; a second call with true finds them equal and returns, so
    // the handler is neither added nor removed twice.
    if (watch == std::exchange(watchingFull, watch)) {
        return;
    }
    PlayerHeartMessage& hearts = *Player().HeartState();
    if (watch) {
        hearts.PropertyChanged.Add(this, &Self::OnHeartsChanged);
    } else {
        hearts.PropertyChanged.Remove(this, &Self::OnHeartsChanged);
    }
}

void HeartTutorialController::OnHeartsChanged() {
    if (StageComplete()) {
        return WithdrawWhenFull(false);
    }
    // Hearts that fill up before the lesson's last tap leave nothing to buy: the stage waits for the next shortage.
    const PlayerHeartMessage& hearts = *Player().HeartState();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // WithdrawStage is tried only when the hearts are full, for example 5 of 5. If it refuses, the
    // hearts stay watched and the next change tries again.
    if (hearts.Amount() >= hearts.Capacity() && tutorial && tutorial->WithdrawStage(stage)) {
        WithdrawWhenFull(false);
        // The items stopped being watched when the lesson was asked for, so they are subscribed to
        // again to catch the next shortage.
        WatchHearts();
    }
}

void HeartTutorialController::WatchHearts() {
    const BagManager& bag = BagManager::Instance();
    for (const Ref<CollectTileMapItemModel>& item : *bag.CollectTileMapItemModels()) {
        item->PropertyChanged.Add(this, &Self::OnCollectChanged);
        // Remembered weakly, so that StopWatching can remove the handler from exactly these items,
        // even if the bag's list has changed since, without keeping them alive.
        collects.Add(item);
    }
    for (const Ref<CollectFixTileMapItemModel>& item : *bag.CollectFixTileMapItemModels()) {
        item->PropertyChanged.Add(this, &Self::OnCollectFixChanged);
        collectFixes.Add(item);
    }
}

void HeartTutorialController::StopWatching() {
    for (const Weak<CollectTileMapItemModel>& weak : collects) {
        if (const Ref<CollectTileMapItemModel> item = weak) {
            item->PropertyChanged.Remove(this, &Self::OnCollectChanged);
        }
    }
    for (const Weak<CollectFixTileMapItemModel>& weak : collectFixes) {
        if (const Ref<CollectFixTileMapItemModel> item = weak) {
            item->PropertyChanged.Remove(this, &Self::OnCollectFixChanged);
        }
    }
    collects.Clear();
    collectFixes.Clear();
}

void HeartTutorialController::OnCollectChanged(Object& sender, PropertyName name) {
    if (name != "ShowInfo" && name != "CurCollectState" && name != "CurCollectFixState") {
        return;
    }
    // The cast is unchecked and holds because WatchHearts adds this handler only to items of
    // CollectTileMapItemModel.
    const auto& item = static_cast<CollectTileMapItemModel&>(sender);
    // StartTutorial stands last, so it runs only when the item's info is open and the hearts fall
    // short. If it refuses, the watch goes on.
    if (item.ShowInfo() && !item.EnoughHeartToCollect() && StartTutorial()) {
        StopWatching();
    }
}

void HeartTutorialController::OnCollectFixChanged(Object& sender, PropertyName name) {
    if (name != "ShowInfo" && name != "CurCollectState" && name != "CurCollectFixState") {
        return;
    }
    // Needs a handler of its own because the unchecked cast must match the kind of item, and
    // because the cost is tested with EnoughHeartToCollect2.
    const auto& item = static_cast<CollectFixTileMapItemModel&>(sender);
    if (item.ShowInfo() && !item.EnoughHeartToCollect2() && StartTutorial()) {
        StopWatching();
    }
}

bool HeartTutorialController::StartTutorial() {
    AskWhileShort();
    return true;
}

bool HeartTutorialController::Begun(std::string_view key) const {
    return Preferences::Instance().GetString(key) == beganValue;
}

void HeartTutorialController::MarkBegun(std::string_view key) const {
    Preferences& preferences = Preferences::Instance();
    preferences.SetString(key, beganValue);
    // Saved at once, so that a quit in the middle of the lesson still leaves the mark for
    // GoesOnAtLaunch.
    preferences.Save();
}

bool HeartTutorialController::GoesOnAtLaunch(std::string_view key) const {
    // Hearts that filled up while the game was shut leave nothing to buy: the stage waits for the next shortage.
    const PlayerHeartMessage& hearts = *Player().HeartState();
    // A lesson begun with 3 of 5 hearts goes on at launch; with 5 of 5 it does not, though the
    // mark stays.
    return Begun(key) && hearts.Amount() < hearts.Capacity();
}

void FirstHeartShopTutorialController::OnStart() {
    if (StageComplete()) {
        return;
    }
    // The first text names what the shop's hole will be on: the free offer when one is open.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        // Passed as a callback, so the key depends on whether the free offer is open when it is
        // called, not when the scene started.
        tutorial->SetContentKey(step, {this, &Self::TextKey});
    }
    // StartTutorial is tried only for a lesson begun in an earlier run. If there was none, or the
    // shop cannot meet the shortage now, the items are watched instead.
    if (!GoesOnAtLaunch(StaticType().Name()) || !StartTutorial()) {
        WatchHearts();
    }
}

std::string FirstHeartShopTutorialController::TextKey() const {
    const Ref<ShopViewModel> shop = ShopViewModel::Instance();
    return shop && shop->OpenFreeHeartOffer() ? std::string(freeOfferTextKey) : std::string();
}

bool FirstHeartShopTutorialController::StartTutorial() {
    // The lesson ends with hearts taken from the shop: with no free offer open and no coins for a round, it would teach
    // a purchase that cannot be made, and waits for a shortage that the shop can meet.
    const Ref<ShopViewModel> shop = ShopViewModel::Instance();
    // Without a shop model the test is passed over and the lesson is asked for.
    if (shop && !shop->CanTakeHearts()) {
        return false;
    }
    inTutorial = true;
    if (const Ref<MainMenuViewModel> menu = MainMenuViewModel::Instance()) {
        menu->PublicNotifyPropertyChanged("HeartSystemUnlock");
    }
    // Written only after the refusal above, so that a start that was turned down does not count as
    // begun at the next launch.
    MarkBegun(StaticType().Name());
    AskWhileShort();
    return true;
}

void SecondHeartShopTutorialController::OnStart() {
    if (StageComplete()) {
        return;
    }
    if (!GoesOnAtLaunch(StaticType().Name()) || !StartTutorial()) {
        WatchHearts();
    }
}

bool SecondHeartShopTutorialController::StartTutorial() {
    // Refusing leaves the items watched, so a shortage that comes after the first heart lesson is
    // complete can still start this one.
    if (!IsComplete(ConditionTutorialStage::FirstHeartShop)) {
        return false;
    }
    MarkBegun(StaticType().Name());
    AskWhileShort();
    return true;
}

// After another stage

void StateContinueTutorialController::OnStart() {
    if (StageComplete()) {
        return;
    }
    // The earlier stage may have been completed in a previous run, and then no reply for it would
    // come to start this one.
    if (IsComplete(preStage)) {
        AskWhenReady();
        return;
    }
    ClientService::Instance().ReplySetTutorialFlagEvent.Add(this, &Self::OnFlagReply);
    watching = true;
}

void StateContinueTutorialController::OnDestroy() {
    if (watching) {
        ClientService::Instance().ReplySetTutorialFlagEvent.Remove(this, &Self::OnFlagReply);
    }
}

void StateContinueTutorialController::OnFlagReply(MissionResult, uint64_t) {
    // Replies for other stages come through the same event, so completion of preStage is looked
    // up, not read from the arguments.
    if (!IsComplete(preStage)) {
        return;
    }
    // Removed before asking, so that later replies do not ask again and OnDestroy finds nothing to
    // remove.
    ClientService::Instance().ReplySetTutorialFlagEvent.Remove(this, &Self::OnFlagReply);
    watching = false;
    AskWhenReady();
    // Sent only when preStage is completed during this run, not when OnStart finds it complete
    // already.
    if (stage == static_cast<uint64_t>(ConditionTutorialStage::CollectTile)) {
        OstrelAnalyticsManager::Instance()->SendGuide(collectTileGuideStep);
    }
}

// Boxes kept for their lesson

void HoldBoxesTutorialController::OnStart() {
    mission = GameStateManager::Instance().TryGetMainMissionModel(mainMissionID);
    if (!mission) {
        Log::Warning("{0} on {1} names no main mission {2}", StaticType().Name(), Node().Name(), mainMissionID);
        return;
    }
    if (HoldOver()) {
        return;
    }
    // Set before anything is subscribed to or held, since ReleaseAll undoes nothing while this is
    // false.
    holding = true;
    mission->PropertyChanged.Add(this, &Self::OnMissionChanged);
    // The list is watched as well as walked, so that boxes arriving during the hold are held too.
    BagManager::Instance().BoxTileMapItemModels()->CollectionChanged.Add(this, &Self::OnBoxesChanged);
    for (const Ref<BoxTileMapItemModel>& box : *BagManager::Instance().BoxTileMapItemModels()) {
        Hold(*box);
    }
}

void HoldBoxesTutorialController::OnDestroy() {
    ReleaseAll();
}

bool HoldBoxesTutorialController::HoldOver() const {
    // Over once the lesson is learnt, the mission is gone, or the mission has reached Uncompleted
    // or a later state. The last test relies on the order of the MissionState values.
    return IsComplete(stage) || !mission || mission->State() >= MissionState::Uncompleted;
}

void HoldBoxesTutorialController::Hold(BoxTileMapItemModel& box) const {
    // A box that already carries a hold, this lesson's or another's, is left as it is. This also
    // makes it harmless for OnBoxesChanged to go through the whole list again.
    if (box.LessonHold() == 0) {
        box.HoldForLesson(stage);
    }
}

void HoldBoxesTutorialController::ReleaseAll() {
    // Does nothing if the boxes were not held in the first place, or if the mission's change has
    // released them before OnDestroy.
    if (!std::exchange(holding, false)) {
        return;
    }
    if (const Ref<MainMissionItemModel> watched = mission) {
        watched->PropertyChanged.Remove(this, &Self::OnMissionChanged);
    }
    BagManager::Instance().BoxTileMapItemModels()->CollectionChanged.Remove(this, &Self::OnBoxesChanged);
    for (const Ref<BoxTileMapItemModel>& box : *BagManager::Instance().BoxTileMapItemModels()) {
        // The counterpart of Hold: only boxes that carry this stage's id are let go, so holds of
        // other lessons survive.
        if (box->LessonHold() == stage) {
            box->ReleaseLessonHold();
        }
    }
}

void HoldBoxesTutorialController::OnMissionChanged(Object&, PropertyName) {
    if (HoldOver()) {
        ReleaseAll();
    }
}

void HoldBoxesTutorialController::OnBoxesChanged(Object&, const NotifyCollectionChangedEventArgs&) {
    for (const Ref<BoxTileMapItemModel>& box : *BagManager::Instance().BoxTileMapItemModels()) {
        Hold(*box);
    }
}

// A search begun

void CollectBegunTutorialController::OnStart() {
    if (IsComplete(stage)) {
        return;
    }
    for (const Ref<CollectTileMapItemModel>& item : *BagManager::Instance().CollectTileMapItemModels()) {
        if (item->ItemID() == collectItemID) {
            item->PropertyChanged.Add(this, &Self::OnCollectChanged);
            collects.Add(item);
        }
    }
    // A search that began before a quit, with the word not yet saved, is not asked for again.
    if (SaveIfBegun()) {
        StopWatching();
    }
}

void CollectBegunTutorialController::OnDestroy() {
    StopWatching();
}

void CollectBegunTutorialController::StopWatching() {
    for (const Weak<CollectTileMapItemModel>& weak : collects) {
        if (const Ref<CollectTileMapItemModel> item = weak) {
            item->PropertyChanged.Remove(this, &Self::OnCollectChanged);
        }
    }
    collects.Clear();
}

void CollectBegunTutorialController::OnCollectChanged(Object&, PropertyName name) {
    if (name == "CurCollectState" && SaveIfBegun()) {
        StopWatching();
    }
}

// True tells the caller to stop watching, because the stage is complete or has just been saved.
// False means that preStage is still open or that no matching search has begun.
bool CollectBegunTutorialController::SaveIfBegun() {
    if (IsComplete(stage)) {
        return true;
    }
    if (!IsComplete(preStage)) {
        return false;
    }
    const bool begun = collects.Any([](const Weak<CollectTileMapItemModel>& weak) {
        const Ref<CollectTileMapItemModel> item = weak;
        // The state is tested, not the moment of the change, so a search that has already finished
        // counts as begun. Items that have gone from the map are passed over.
        return item && (item->CurCollectState() == CollectTileMapItemModel::CollectState::Collecting ||
                        item->CurCollectState() == CollectTileMapItemModel::CollectState::CollectDone);
    });
    if (!begun) {
        return false;
    }
    TutorialManager::Instance()->SaveConditonTutorialState(stage);
    return true;
}

// The second fog area

void UnlockFog2TutorialController::OnStart() {
    if (IsComplete(stage)) {
        return;
    }
    if (ConditionHolds()) {
        AskFor(step);
        return;
    }
    PlayerCharacter::Instance().PropertyChanged.Add(this, &Self::OnPlayerChanged);
    watching = true;
}

void UnlockFog2TutorialController::OnDestroy() {
    if (watching) {
        PlayerCharacter::Instance().PropertyChanged.Remove(this, &Self::OnPlayerChanged);
    }
}

bool UnlockFog2TutorialController::ConditionHolds() const {
    const PlayerCharacter& player = PlayerCharacter::Instance();
    // Both limits are inclusive and have to be met together. Both values are read from the player,
    // so a single subscription to its changes covers them.
    return player.EcologyLevel() >= level && player.HealthyValue() >= healthyValue;
}

void UnlockFog2TutorialController::OnPlayerChanged(Object&, PropertyName) {
    if (!ConditionHolds()) {
        return;
    }
    // Removed before the step is queued, so that further changes of the player do not ask again;
    // clearing the flag keeps OnDestroy from a second removal.
    PlayerCharacter::Instance().PropertyChanged.Remove(this, &Self::OnPlayerChanged);
    watching = false;
    AskFor(step);
}

// A fog area that may be lifted

void FogUnlockTutorialController::OnStart() {
    // SkipIfLearnt also saves the stage, so it runs only if the stage is still open.
    if (StageComplete() || SkipIfLearnt()) {
        return;
    }
    const Ref<LockFogItemModel> found =
        FirstWithItemID(*GameStateManager::Instance().LockFogItemModels(), std::string_view(fogItemID));
    if (!found) {
        return WarnMissing("fog area", fogItemID);
    }
    fog = found;
    // Fog that may already be lifted starts the lesson at once, without a subscription.
    if (found->Unlock() && StartTutorial()) {
        return;
    }
    found->PropertyChanged.Add(this, &Self::OnFogChanged);
}

void FogUnlockTutorialController::OnDestroy() {
    if (const Ref<LockFogItemModel> watched = fog) {
        watched->PropertyChanged.Remove(this, &Self::OnFogChanged);
    }
}

void FogUnlockTutorialController::OnFogChanged(Object&, PropertyName) {
    if (fog && fog->Unlock() && StartTutorial()) {
        fog->PropertyChanged.Remove(this, &Self::OnFogChanged);
    }
}

bool FogUnlockTutorialController::StartTutorial() {
    // Asked again here, because the mission may have been claimed between the start of the scene
    // and the moment the fog could be lifted. Either way the matter is settled, and true ends the
    // watch.
    if (!SkipIfLearnt()) {
        AskFor(step);
    }
    return true;
}

bool FogUnlockTutorialController::SkipIfLearnt() const {
    // A learntWithMission of 0 names no mission, so the stage is not passed over.
    const Ref<MainMissionItemModel> mission =
        learntWithMission != 0 ? GameStateManager::Instance().TryGetMainMissionModel(learntWithMission) : nullptr;
    // Only a claimed mission counts as proof that the lesson is no longer needed.
    if (!mission || mission->State() != MissionState::Claimed) {
        return false;
    }
    Log::Info("The main mission {0} was claimed before the lesson {1} came; its stage is saved as learnt",
              learntWithMission, step);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->SkipStage(stage);
    }
    return true;
}

// Two animals on show

void TouristVisitTutorialController::OnStart() {
    if (IsComplete(stage)) {
        return;
    }
    const Ref<DisplayZoneItemModel> found = GameStateManager::Instance().GetDisplayZoneItemModel(displayZoneItemID);
    if (!found) {
        Log::Warning("{0} on {1} names no enclosure {2}; the first visit will not start from here", StaticType().Name(),
                     Node().Name(), displayZoneItemID);
        return;
    }
    zone = found;
    // Tried before subscribing, since the animals may have been on show before the scene started.
    if (!StartTutorial()) {
        found->PropertyChanged.Add(this, &Self::OnZoneChanged);
    }
}

void TouristVisitTutorialController::OnDestroy() {
    if (const Ref<DisplayZoneItemModel> watched = zone) {
        watched->PropertyChanged.Remove(this, &Self::OnZoneChanged);
    }
}

bool TouristVisitTutorialController::StartTutorial() {
    const Ref<DisplayZoneItemModel> enclosure = zone;
    const Ref<DisplayZoneItem> record = enclosure ? enclosure->NestMessage() : nullptr;
    // Without an enclosure or its record nothing can be counted yet; false keeps the enclosure
    // watched.
    if (!record) {
        return false;
    }
    const int64_t animals[] = {record->BlockOneEntity(), record->BlockTwoEntity(), record->BlockThreeEntity(),
                               record->BlockFourEntity()};
    // A place counts as taken when its id is above zero: ids of 12, 0, 7 and 0 give 2, which is
    // then compared with targetCount.
    const auto shown = std::ranges::count_if(animals, [](int64_t id) { return id > 0; });
    if (shown < targetCount) {
        return false;
    }
    // Set before the two notifications, so that a panel that reads the flag in answer to them
    // already finds the visit open.
    inTutorial = true;
    if (const Ref<TouristViewModel> tourists = TouristViewModel::Instance()) {
        tourists->PublicNotifyPropertyChanged("SystemUnlock");
        tourists->PublicNotifyPropertyChanged("ShowNewVister");
    }
    AskFor(step);
    return true;
}

void TouristVisitTutorialController::OnZoneChanged(Object&, PropertyName) {
    if (StartTutorial()) {
        zone->PropertyChanged.Remove(this, &Self::OnZoneChanged);
    }
}

// The nutrition room

void NutritionRoomTutorialController::OnStart() {
    if (StageComplete()) {
        return;
    }
    const Ref<NutritionRoomTileMapItemModel> found = FirstWithItemID(
        *BagManager::Instance().NutritionRoomTileMapItemModels(), std::string_view(nutritionRoomItemID));
    if (!found) {
        return WarnMissing("nutrition room", nutritionRoomItemID);
    }
    room = found;
    // The room and the pieces are watched separately, each only if it is what the lesson still
    // lacks. If both are in order, TryStart runs at once.
    const bool ready = RoomReady();
    if (!ready) {
        found->PropertyChanged.Add(this, &Self::OnRoomChanged);
    }
    // Slots already filled and pieces ready to use count together: one filled slot and two usable
    // pieces make 3, and then the pieces need no watching.
    if (FilledSlots() + UsablePieces() < 3) {
        BagManager::Instance().NutritionTileMapItemModels()->CollectionChanged.Add(this, &Self::OnPiecesChanged);
        watchingList = true;
        for (const Ref<NutritionTileMapItemModel>& piece : *BagManager::Instance().NutritionTileMapItemModels()) {
            // Only pieces under fog or blocked are watched one by one, since clearing them can
            // make them usable. New pieces are noticed through the list.
            if (piece->BeFog() || piece->Blocked()) {
                piece->PropertyChanged.Add(this, &Self::OnPieceChanged);
                watchedPieces.Add(piece);
            }
        }
    } else if (ready) {
        TryStart();
    }
}

void NutritionRoomTutorialController::OnDestroy() {
    StopWatching();
}

bool NutritionRoomTutorialController::RoomReady() const {
    const Ref<NutritionRoomTileMapItemModel> kitchen = room;
    return kitchen && !kitchen->BeFog() && !kitchen->Blocked() &&
           kitchen->CurNutritionRoomState() == NutritionRoomTileMapItemModel::NutritionRoomState::WaitNutrition;
}

int NutritionRoomTutorialController::FilledSlots() const {
    const Ref<NutritionRoomTileMapItemModel> kitchen = room;
    if (!kitchen) {
        return 0;
    }
    const NutritionRoomTileMapItem& record = *kitchen->NestNutritionRoomTileMapItem();
    const std::string_view slots[] = {record.NutritionOne(), record.NutritionTwo(), record.NutritionThree()};
    // A slot whose id is empty counts as free, so two ids and one empty slot give 2.
    return static_cast<int>(std::ranges::count_if(slots, [](std::string_view id) { return !id.empty(); }));
}

int NutritionRoomTutorialController::UsablePieces() const {
    const Ref<NutritionRoomTileMapItemModel> kitchen = room;
    if (!kitchen) {
        return 0;
    }
    const List<std::string>& accepted = kitchen->NestNutritionRoomItemData()->EnableNutritions;
    int usable = 0;
    for (const Ref<NutritionTileMapItemModel>& piece : *BagManager::Instance().NutritionTileMapItemModels()) {
        // A piece on its way to the room is left out, as are pieces under fog, blocked, or of a
        // kind that the room does not accept.
        if (!piece->flyToNutritionRoom && !piece->BeFog() && !piece->Blocked() && accepted.Contains(piece->ItemID())) {
            ++usable;
        }
    }
    return usable;
}

void NutritionRoomTutorialController::TryStart() {
    if (!CanStart()) {
        return;
    }
    // The watch ends before the step is queued, so that the changes the lesson brings to the room
    // and the pieces do not start it again.
    StopWatching();
    AskFor(step);
}

void NutritionRoomTutorialController::StopWatching() {
    if (const Ref<NutritionRoomTileMapItemModel> kitchen = room) {
        kitchen->PropertyChanged.Remove(this, &Self::OnRoomChanged);
    }
    if (std::exchange(watchingList, false)) {
        BagManager::Instance().NutritionTileMapItemModels()->CollectionChanged.Remove(this, &Self::OnPiecesChanged);
    }
    for (const Weak<NutritionTileMapItemModel>& weak : watchedPieces) {
        if (const Ref<NutritionTileMapItemModel> piece = weak) {
            piece->PropertyChanged.Remove(this, &Self::OnPieceChanged);
        }
    }
    watchedPieces.Clear();
}

void NutritionRoomTutorialController::OnRoomChanged(Object&, PropertyName) {
    TryStart();
}

void NutritionRoomTutorialController::OnPieceChanged(Object&, PropertyName) {
    TryStart();
}

void NutritionRoomTutorialController::OnPiecesChanged(Object&, const NotifyCollectionChangedEventArgs& change) {
    // Only an addition can bring in another usable piece; other changes of the list are ignored.
    if (change.Action() == NotifyCollectionChangedAction::Add) {
        StartRoutine(StartAfterAdd());
    }
}

Routine NutritionRoomTutorialController::StartAfterAdd() {
    // The short wait moves the count out of the list's own change notification. Several pieces
    // added together start several routines, but AskFor does not queue a step that is queued
    // already.
    co_await Seconds(0.1);
    TryStart();
}

// Feeding

void FeedAnimalTutorialController::OnStart() {
    if (IsComplete(stage)) {
        return;
    }
    GameStateManager& state = GameStateManager::Instance();
    const Ref<DisplayZoneItemModel> zone = state.GetDisplayZoneItemModel(displayZoneItemID);
    const Ref<DisplayZoneBlockItemModel> found = zone ? zone->Block(block) : nullptr;
    const Ref<MainMissionItemModel> previous = state.TryGetMainMissionModel(preMainMissionID);
    if (!found || !previous) {
        Log::Warning("{0} on {1} names no block {2} of enclosure {3} or no main mission {4}; feeding will not be "
                     "taught from here",
                     StaticType().Name(), Node().Name(), block, displayZoneItemID, preMainMissionID);
        return;
    }
    blockModel = found;
    preMission = previous;
    // The animal and new orders are held as soon as the scene starts, before the mission is looked
    // at, so that feeding cannot run ahead of its lesson.
    LockAnimal();
    SetNewOrderLocked(true);
    found->PropertyChanged.Add(this, &Self::OnBlockChanged);
    ClientService::Instance().ReplySetTutorialFlagEvent.Add(this, &Self::OnFlagReply);
    watchingReply = true;
    // A mission already unlocked may not change again, so the handler is called by hand; it reads
    // the mission's state and ignores the property name.
    if (previous->State() != MissionState::Lock) {
        OnPreviousMissionChanged(*previous, PropertyName("State"));
    } else {
        previous->PropertyChanged.Add(this, &Self::OnPreviousMissionChanged);
    }
}

void FeedAnimalTutorialController::OnDestroy() {
    StopWatching();
}

void FeedAnimalTutorialController::StopWatching() {
    if (const Ref<DisplayZoneBlockItemModel> found = blockModel) {
        found->PropertyChanged.Remove(this, &Self::OnBlockChanged);
    }
    if (const Ref<MainMissionItemModel> previous = preMission) {
        previous->PropertyChanged.Remove(this, &Self::OnPreviousMissionChanged);
    }
    ClientService& client = ClientService::Instance();
    // Both the final reply and OnDestroy come through here, so each flag is cleared as it is read
    // and a second call removes nothing.
    if (std::exchange(watchingReply, false)) {
        client.ReplySetTutorialFlagEvent.Remove(this, &Self::OnFlagReply);
    }
    if (std::exchange(watchingRecipe, false)) {
        client.ReplyRefreshDisplayZoneBlockRecipeNowEvent.Remove(this, &Self::OnRecipeRefreshed);
    }
    StopWaitingForCrop();
    HoldMissionBoxes(false);
}

void FeedAnimalTutorialController::HoldMissionBoxes(bool hold) {
    // The exchange returns the old value: asking for a state that is already set does nothing, so
    // the hold on the view models is taken once and given back once.
    if (std::exchange(holdingBoxes, hold) == hold) {
        return;
    }
    if (const Ref<ViewModelManager> viewModels = ViewModelManager::Instance()) {
        viewModels->HoldPendingCheck(StaticType().Name(), hold);
    }
}

void FeedAnimalTutorialController::LockAnimal() {
    const Ref<TileMapItemModel> animal = blockModel ? blockModel->CurTileMapItemModel() : nullptr;
    if (animal) {
        animal->HoldForLesson(static_cast<uint64_t>(stage));
    }
    // Remembers which animal got the hold, so that ReleaseAnimal frees that one even after the
    // block has changed to another.
    lockedAnimal = animal;
}

void FeedAnimalTutorialController::ReleaseAnimal() {
    if (const Ref<TileMapItemModel> animal = lockedAnimal) {
        animal->ReleaseLessonHold();
    }
    lockedAnimal = nullptr;
}

void FeedAnimalTutorialController::SetNewOrderLocked(bool locked) {
    const Ref<DisplayZoneBlockItemModel> found = blockModel;
    if (!found) {
        return;
    }
    found->SetShowNewOrderLock(locked);
    if (const Ref<FeedViewModel> feed = FeedViewModel::Instance()) {
        // Refreshed after the lock has changed, so that the feeding panel reads the new value.
        feed->RefreshDisplayZoneBlockItemModelsShowNewOrder();
    }
}

void FeedAnimalTutorialController::OnBlockChanged(Object&, PropertyName name) {
    if (name == "CurTileMapItemModel") {
        // The old animal is released first, because LockAnimal overwrites the only record of it.
        ReleaseAnimal();
        LockAnimal();
    } else if (name == "CurDisplayZoneBlockFeedState") {
        CatchUp();
    }
}

// Brings the tutorial level with the order when the player or the kitchen has got ahead of it.
// States not named here, such as NewOrder, move nothing.
void FeedAnimalTutorialController::CatchUp() {
    using enum DisplayZoneBlockItemModel::DisplayZoneBlockFeedState;
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const auto state = blockModel->CurDisplayZoneBlockFeedState();
    if (state == OrderDoingQueue || state == OrderDoing) {
        // Cooked with the larder full: nothing is left to gather.
        tutorial->CatchUp(GuideStepType::FeedAnimal_OrderAccelerate);
    } else if (state == WaitingFeed) {
        // The dish is ready before its speed-up was tapped: that button has gone, and serving comes next.
        tutorial->PassStep(GuideStepType::FeedAnimal_OrderAccelerate);
        tutorial->CatchUp(GuideStepType::FeedAnimal_Feed);
    } else if (state == FeedDoneReward) {
        tutorial->CatchUp(GuideStepType::FeedAnimal_FeedDone);
    }
}

void FeedAnimalTutorialController::OnPreviousMissionChanged(Object&, PropertyName) {
    const Ref<MainMissionItemModel> previous = preMission;
    if (!previous || previous->State() == MissionState::Lock) {
        return;
    }
    // Removed before going on, so that the mission's later changes do not prepare the stage a
    // second time.
    previous->PropertyChanged.Remove(this, &Self::OnPreviousMissionChanged);
    if (previous->State() == MissionState::Uncompleted) {
        return Prepare();
    }
    // Past it already: the stage began in an earlier run, and the cook's order has been served since.
    ResumeServed();
}

void FeedAnimalTutorialController::Prepare() {
    using enum DisplayZoneBlockItemModel::DisplayZoneBlockFeedState;
    // The lesson needs an order to speak of. If the block already has one in any state, the stage
    // begins at once; otherwise a recipe is requested first and the reply begins it.
    if (blockModel->CurDisplayZoneBlockFeedState() != NoOrder) {
        return BeginStage();
    }
    // Subscribed before the request is sent, so that the reply cannot be missed even if it comes
    // at once.
    ClientService::Instance().ReplyRefreshDisplayZoneBlockRecipeNowEvent.Add(this, &Self::OnRecipeRefreshed);
    watchingRecipe = true;
    ClientService::Instance().ServerService()->RefreshDisplayZoneBlockRecipeNow(displayZoneItemID, block);
}

void FeedAnimalTutorialController::OnRecipeRefreshed(const std::string&, int, InventoryResult) {
    ClientService::Instance().ReplyRefreshDisplayZoneBlockRecipeNowEvent.Remove(this, &Self::OnRecipeRefreshed);
    watchingRecipe = false;
    // The result is not looked at here: BeginStage reads the block's state for itself.
    BeginStage();
}

void FeedAnimalTutorialController::OpenFeeding() {
    // Feeding opens in this order: orders are unlocked, the flag is set and the mission boxes are
    // held, and only then is the panel told, so that it finds everything in place.
    SetNewOrderLocked(false);
    inTutorial = true;
    HoldMissionBoxes(true);
    if (const Ref<FeedViewModel> feed = FeedViewModel::Instance()) {
        feed->PublicNotifyPropertyChanged("SystemUnlock");
    }
}

void FeedAnimalTutorialController::ResumeServed() {
    OpenFeeding();
    AskAfterCooking();
}

// Picks up the stage from the point where the dish is cooked. ResumeServed comes here when the
// mission has moved on, and BeginStage when the order is past its cooking.
void FeedAnimalTutorialController::AskAfterCooking() {
    using enum DisplayZoneBlockItemModel::DisplayZoneBlockFeedState;
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const auto state = blockModel->CurDisplayZoneBlockFeedState();
    if (state == WaitingFeed) {
        tutorial->TryNotifyTutorial(GuideStepType::FeedAnimal_Feed, true, true, false);
    } else if (state == FeedDoneReward) {
        tutorial->TryNotifyTutorial(GuideStepType::FeedAnimal_FeedDone, true, true, false);
    } else {
        // The order has been served and its reward claimed: nothing of the stage is left to show.
        HoldMissionBoxes(false);
        tutorial->SaveConditonTutorialState(stage);
    }
}

Ref<CropTileMapItemModel> FeedAnimalTutorialController::ChooseCrop() {
    const auto& crops = *BagManager::Instance().CropTileMapItemModels();
    // A palm out in the open first, and of those one that has been reaped already.
    for (const bool open : {true, false}) {
        for (const bool reaped : {true, false}) {
            for (const Ref<CropTileMapItemModel>& candidate : crops) {
                // Fewer reaps left than the maximum, such as 2 of 3, shows that the palm has been
                // used.
                const bool isReaped = candidate->RemainReap() < candidate->MaxReap();
                if (candidate->ItemID() == bananaCropItemID && (!open || !candidate->BeFog()) &&
                    (!reaped || isReaped)) {
                    return candidate;
                }
            }
        }
    }
    return nullptr;
}

void FeedAnimalTutorialController::WaitForCrop(const Ref<CropTileMapItemModel>& crop) {
    // One palm is waited for at a time, so the handler is not added twice and StopWaitingForCrop
    // has a single palm to undo.
    if (fogCrop) {
        return;
    }
    fogCrop = crop;
    crop->PropertyChanged.Add(this, &Self::OnCropChanged);
}

void FeedAnimalTutorialController::StopWaitingForCrop() {
    if (const Ref<CropTileMapItemModel> crop = fogCrop) {
        crop->PropertyChanged.Remove(this, &Self::OnCropChanged);
    }
    fogCrop = nullptr;
}

void FeedAnimalTutorialController::OnCropChanged(Object&, PropertyName name) {
    const Ref<CropTileMapItemModel> crop = fogCrop;
    if (name != "BeFog" || !crop || crop->BeFog()) {
        return;
    }
    StopWaitingForCrop();
    // Starts the choice afresh, so the stage may go on with another palm than the one whose cloud
    // has lifted.
    BeginStage();
}

void FeedAnimalTutorialController::BeginStage() {
    using enum DisplayZoneBlockItemModel::DisplayZoneBlockFeedState;
    const Ref<CropTileMapItemModel> crop = ChooseCrop();
    if (crop && crop->BeFog()) {
        // The palm still lies under a cloud: the lesson, and the order it is about, wait until it has lifted.
        WaitForCrop(crop);
        return;
    }
    // Comes after the test for the cloud, because it unlocks new orders, which have to stay locked
    // while the palm cannot be reached.
    OpenFeeding();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const auto state = blockModel->CurDisplayZoneBlockFeedState();
    if (!crop) {
        // Nothing to reap bananas from: feeding is open, and the stage is not taught.
        Log::Warning("No {0} is on the map; the feeding stage is passed over", bananaCropItemID);
        HoldMissionBoxes(false);
        tutorial->SaveConditonTutorialState(stage);
        return;
    }
    // A palm with all its reaps left, say 3 of 3, means that the gathering is still to be taught,
    // so the lesson starts at AnimalFocus1 whatever the order's state. With 2 of 3 it resumes
    // where the order stands. This works because ChooseCrop puts reaped palms before untouched
    // ones.
    if (crop->RemainReap() == crop->MaxReap()) {
        tutorial->TryNotifyTutorial(GuideStepType::FeedAnimal_AnimalFocus1, true, true, false);
    } else if (state == NewOrder) {
        tutorial->TryNotifyTutorial(GuideStepType::FeedAnimal_CollectAll, true, true, false);
    } else if (state == OrderDoingQueue || state == OrderDoing) {
        tutorial->TryNotifyTutorial(GuideStepType::FeedAnimal_OrderAccelerate, true, true, false);
    } else {
        AskAfterCooking();
    }
}

void FeedAnimalTutorialController::OnFlagReply(MissionResult, uint64_t) {
    // Replies for other stages arrive here too; the animal stays held until this stage is
    // complete.
    if (!IsComplete(stage)) {
        return;
    }
    // Done: the animal is the player's again.
    ReleaseAnimal();
    StopWatching();
}

// A hand on a button

void SimpleTutorialController::OnStart() {
    // Returns before subscribing, so the hand is hidden once and watching stays false, which also
    // keeps OnEnable from showing it again.
    if (IsComplete(tutorial)) {
        if (tutorialHand) {
            tutorialHand->SetActive(false);
        }
        return;
    }
    if (relateButton) {
        relateButton->Clicked.Add(this, &Self::OnButtonClicked);
    }
    Player().HeartState()->PropertyChanged.Add(this, &Self::OnHeartChanged);
    // Set only once the handlers are in place; OnEnable and OnDestroy use it to tell whether this
    // lesson is live.
    watching = true;
    ShowHand();
}

void SimpleTutorialController::OnEnable() {
    // An enable that comes before OnStart finds watching false and leaves the hand to OnStart.
    if (checkOnEndble && watching) {
        ShowHand();
    }
}

void SimpleTutorialController::OnDestroy() {
    if (!std::exchange(watching, false)) {
        return;
    }
    if (relateButton) {
        relateButton->Clicked.Remove(this, &Self::OnButtonClicked);
    }
    Player().HeartState()->PropertyChanged.Remove(this, &Self::OnHeartChanged);
}

bool SimpleTutorialController::ConditionHolds() const {
    // The limit is inclusive: the hand shows with exactly heartLimit hearts and goes at one more.
    return Player().HeartState()->Amount() <= heartLimit && !IsComplete(tutorial);
}

void SimpleTutorialController::ShowHand() {
    if (tutorialHand) {
        // Hides as well as shows, so hearts that rise above the limit take the hand away and a new
        // shortage brings it back.
        tutorialHand->SetActive(ConditionHolds());
    }
}

void SimpleTutorialController::OnHeartChanged(Object&, PropertyName name) {
    if (name == "Amount") {
        ShowHand();
    }
}

void SimpleTutorialController::OnButtonClicked() {
    // A press with hearts above the limit does not count as learning, so the stage stays open for
    // the next shortage.
    if (!ConditionHolds()) {
        return;
    }
    TutorialManager::Instance()->SaveConditonTutorialState(tutorial);
    if (tutorialHand) {
        // Hidden directly, without waiting for a change of hearts to run ShowHand again.
        tutorialHand->SetActive(false);
    }
}

} // namespace ostrel
