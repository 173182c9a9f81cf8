/*
 * Takes the story's missions through their boxes and keeps the panel's list.
 * CheckMissionPendingQueue drives it: the callbacks given to boxes and dialogues lead back to it,
 * so one box is followed by the next. An unlock goes from Present through an optional dialogue to
 * the unlock box and on to the server, and OnUnlockReply then lists the mission and lets it fly
 * in. A reward goes from the reward box through ClaimReward to an optional closing dialogue. The
 * two queues, currentModel and readyUnlockMissions carry the state between these steps.
 */
#include "client/panels/missions/MainMissionViewModel.h"

#include "client/panels/handbook/HandbookItemModel.h"
#include "client/panels/handbook/HandbookPartItemModel.h"
#include "client/panels/missions/DialogueViewModel.h"
#include "client/panels/missions/MainMissionItemModel.h"
#include "client/panels/missions/MissionLead.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/GameStateManager.h"
#include "engine/core/Reflect.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

/// Lets the list make room for a new mission before that flies into it.
constexpr double flyDelay = 0.22;
/// Long enough to see what a last deed brought out, and a new animal going into its enclosure.
constexpr double rewardHold = 1.5;
constexpr std::string_view claimGuideStep = "114";
constexpr std::string_view rewardClosedGuideStep = "117";
/// What a player who has finished the story is told when they ask what is left.
constexpr std::string_view storyDoneDialogue = "Story_Done";

void SendGuide(std::string_view step) {
    if (!step.empty()) {
        OstrelAnalyticsManager::Instance()->SendGuide(step);
    }
}

bool PlayDialogue(const std::string& dialogueID, MessageBoxArgs::ResultCallback onEnd) {
    return !dialogueID.empty() && DialogueViewModel::Instance()->OpenDialogueMsg(dialogueID, std::move(onEnd));
}

} // namespace

OSTREL_REFLECT(MainMissionViewModel) {
    OSTREL_READ_ONLY(MissionItemModels, ReadyUnlockMissions, CurrentModel, CurrentHandbook, ShowHandbook);
    OSTREL_READ_ONLY(HandbookParts, StoryDone);
    OSTREL_READ_WRITE(FocusIndex);
    OSTREL_COMMANDS(ExitCommand, StoryDoneCommand);
    AddCommand(type, "UnlockMissionsCommand", &Self::UnlockMissions, &Self::CanUnlock);
}

MainMissionViewModel::MainMissionViewModel()
    : missionItemModels(New<Missions>()), readyUnlockMissions(New<Missions>()) {}

void MainMissionViewModel::Initialize() {
    LoadData();
    ClientService::Instance().ReplyUnlockMainMissionEvent.Add(this, &Self::OnUnlockReply);
}

void MainMissionViewModel::Release() {
    ClientService::Instance().ReplyUnlockMainMissionEvent.Remove(this, &Self::OnUnlockReply);
}

void MainMissionViewModel::SetFocusIndex(int value) {
    // Notifies even when the value is unchanged, so a view can be sent to the same row again.
    focusIndex = value;
    NotifyPropertyChanged("FocusIndex");
}

void MainMissionViewModel::ExitCommand() {
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

// The list

void MainMissionViewModel::LoadData() {
    for (const auto& [id, mission] : GameStateManager::Instance().MainMissionDictionary()) {
        if (missionItemModels->Contains(mission)) {
            continue;
        }
        mission->mainMissionVM = this;
        if (mission->Completed()) {
            PendingMission(mission);
        }
        mission->OnMissionStateChange();
        if (mission->State() == MissionState::Uncompleted || mission->Completed()) {
            InitializeMission(mission);
            InsertByUnlockTime(mission);
        }
    }
    CheckStoryDone();
}

void MainMissionViewModel::CheckStoryDone() {
    const auto& missions = GameStateManager::Instance().MainMissionDictionary();
    // With no missions loaded the answer is false, where the loop alone would leave it true.
    bool done = missions.Count() > 0;
    for (const auto& [id, mission] : missions) {
        done = done && mission->State() == MissionState::Claimed;
    }
    SetProperty(storyDone, done, "StoryDone");
}

void MainMissionViewModel::StoryDoneCommand() {
    PlayDialogue(std::string(storyDoneDialogue), {});
}

void MainMissionViewModel::InitializeMission(const Mission& mission) {
    const auto command = [&](void (Self::*method)(const Mission&)) {
        // The mission holds these commands, so a strong reference here would form a cycle and keep
        // it alive. The inner lambda copies method and subject because it outlives this call.
        const Weak<MainMissionItemModel> subject = mission;
        return New<RelayCommand>(Action(this, [this, method, subject] { (this->*method)(subject); }));
    };
    mission->SetSelectCommand(command(&Self::SelectMission));
    mission->ClaimRewardCommand = command(&Self::ClaimReward);
    mission->LeadCommand = command(&Self::LeadMainMission);
}

void MainMissionViewModel::InsertByUnlockTime(const Mission& mission) {
    // The list runs from newest to oldest. With unlock times 30, 20 and 10, a new 20 goes in at
    // index 1, ahead of its equal, while a 5 finds no index and goes to the end.
    const int index = missionItemModels->Items().IndexWhere([&](const Mission& listed) {
        return listed->NestMessage()->UnlockTime() <= mission->NestMessage()->UnlockTime();
    });
    missionItemModels->Insert(index >= 0 ? index : missionItemModels->Count(), mission);
}

void MainMissionViewModel::RegisterMainMission(const Mission& mission) {
    // Both the mission itself and OnUnlockReply may ask for the entry; this check makes the second
    // call do nothing. Hiding comes before the insert, so the row is not seen before it flies in.
    if (!missionItemModels->Contains(mission)) {
        mission->SetIsHide(true);
        InitializeMission(mission);
        InsertByUnlockTime(mission);
    }
}

void MainMissionViewModel::UnregisterMainMission(const Mission& mission) {
    if (missionItemModels->Contains(mission)) {
        mission->Release();
        missionItemModels->Remove(mission);
    }
    CheckStoryDone();
}

void MainMissionViewModel::SelectMission(const Mission& mission) {
    mission->CheckHandbook();
    SetProperty(currentModel, mission, "CurrentModel");
    if (SetProperty(currentHandbook, mission->CurrentHandbook(), "CurrentHandbook")) {
        NotifyPropertiesChanged({"ShowHandbook", "HandbookParts"});
    }
    MessageBoxManager::Instance()->Open(MainMenuStateName::MainMissionMessageBox);
    if (mission->Completed()) {
        // This can add a second entry for a mission that is queued already; ClaimReward takes out
        // all of them.
        PendingMission(mission);
    }
}

Ref<Object> MainMissionViewModel::HandbookParts() const {
    if (currentHandbook) {
        return currentHandbook->PartItemModels();
    }
    return noHandbookParts;
}

void MainMissionViewModel::LeadMainMission(const Mission& mission) {
    MissionLead::LeadMainMission(*mission->NestData());
}

// The queues

void MainMissionViewModel::PendingMission(const Mission& mission) {
    const MainMissionItemData& row = *mission->MainData();
    // One dialogue of the two is enough for the dialogue queue, so a mission with only a closing
    // dialogue waits there for its unlock as well.
    const bool silent = row.StartDialogueID.empty() && row.EndDialogueID.empty();
    (silent ? missionPendingQueue : dialoguePendingQueue).Add(mission);
}

void MainMissionViewModel::CompletedMission(const Mission& mission) {
    PendingMission(mission);
    TimeService::Instance()->StartTask(this, HoldReward());
}

Routine MainMissionViewModel::HoldReward() {
    const auto lockLessons = [](bool locked) {
        if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
            tutorial->lockTutorial = locked;
        }
    };
    // Counted because holds can overlap: when a second mission is done 1 second after the first,
    // the count goes 1, 2, back to 1 at 1.5 seconds and to 0 at 2.5, and only then are the lessons
    // freed.
    ++rewardsHeld;
    lockLessons(true);
    co_await RealSeconds(rewardHold);
    if (--rewardsHeld == 0) {
        lockLessons(false);
    }
}

bool MainMissionViewModel::CheckMissionPendingQueue() {
    if (rewardsHeld > 0) {
        return true; // Nothing else opens meanwhile either.
    }
    if (CheckDialoguePendingQueue()) {
        return true;
    }
    if (missionPendingQueue.IsEmpty()) {
        return false;
    }
    const Mission mission = missionPendingQueue.TakeFirst();
    // Two locked missions in a row in this queue share one unlock box: of A, B and C, the box gets
    // A and B while C waits. B is added after Present, because Present clears readyUnlockMissions.
    const bool pairs = mission->State() == MissionState::Lock && !missionPendingQueue.IsEmpty() &&
                       missionPendingQueue.First()->State() == MissionState::Lock;
    const bool opened = Present(mission);
    if (pairs) {
        readyUnlockMissions->Add(missionPendingQueue.TakeFirst());
    }
    return opened;
}

bool MainMissionViewModel::CheckDialoguePendingQueue() {
    if (dialoguePendingQueue.IsEmpty()) {
        return false;
    }
    if (lastDialogueMission) {
        // This call only moves the follow-up mission to the front and reports true; a later call
        // presents it. The exchange clears lastDialogueMission, so this happens once per closing
        // dialogue.
        PutFirstInLine(std::exchange(lastDialogueMission, nullptr)->MainData()->NextMissionID);
        return true;
    }
    return Present(dialoguePendingQueue.TakeFirst());
}

bool MainMissionViewModel::Present(const Mission& mission) {
    if (mission->Completed()) {
        OpenRewardMsg(mission);
        return true;
    }
    // An entry whose mission has been unlocked or claimed since it was queued opens nothing, and
    // it has already left the queue.
    if (mission->State() != MissionState::Lock) {
        return false;
    }
    readyUnlockMissions->Clear();
    readyUnlockMissions->Add(mission);
    // PlayDialogue gives false for an empty id or a dialogue that did not open; the box then opens
    // at once instead of at the dialogue's end.
    if (!PlayDialogue(mission->MainData()->StartDialogueID, {this, &Self::OpenUnlockMissionMsg})) {
        OpenUnlockMissionMsg();
    }
    return true;
}

void MainMissionViewModel::PutFirstInLine(int missionID) {
    const Mission mission = GameStateManager::Instance().TryGetMainMissionModel(missionID);
    // Remove doubles as the test: a mission that is not waiting leaves the queue as it is. With A,
    // B, C queued and C next, the order becomes C, A, B.
    if (dialoguePendingQueue.Remove(mission)) {
        dialoguePendingQueue.Insert(0, mission);
    }
}

// The unlock box

void MainMissionViewModel::OpenUnlockMissionMsg() {
    MessageBoxManager::Instance()->Open(MainMenuStateName::MainMissionUnlockMessageBox,
                                        {.delayedCallback = {this, &Self::CheckMissionPendingQueue}});
    canUnlock = true;
}

void MainMissionViewModel::UnlockMissions() {
    // Cleared before the requests go out, so the command cannot send them again until the next
    // unlock box opens.
    canUnlock = false;
    for (const Mission& mission : *readyUnlockMissions) {
        SendGuide(mission->MainData()->StartTutorialStepID);
        ClientService::Instance().ServerService()->UnlockMainMission(mission->MissionID());
        OstrelAnalyticsManager::Instance()->Process(AnalyticsProcessType::NewQuestid,
                                                    std::to_string(mission->MissionID()));
    }
}

void MainMissionViewModel::OnUnlockReply(int missionID, InventoryResult result) {
    const Mission mission = GameStateManager::Instance().TryGetMainMissionModel(missionID);
    if (!mission) {
        return;
    }
    if (result != InventoryResult::Success) {
        return mission->SetFlyDone(true); // Nothing else would close the box.
    }
    // One whose goal was met already arrives as completed, and has not asked to be listed.
    RegisterMainMission(mission);
    SetFocusIndex(mission->Index());
    TimeService::Instance()->StartTask(this, FlyIntoList(mission));
}

// Takes the mission by value: the coroutine goes on after OnUnlockReply has returned, when a
// reference to its local would dangle.
Routine MainMissionViewModel::FlyIntoList(Mission mission) {
    co_await RealSeconds(flyDelay);
    mission->FlyTrigger->Invoke(PlayableAction::Play);
    mission->FlyEvent->Invoke(true);
    mission->SetHideInUnlockMsg(true);
    if (!mission->Target()) {
        mission->SetFlyDone(true); // Its row is out of sight, so nothing will land and close the box.
    }
}

void MainMissionViewModel::TryCloseUnlockMsg() {
    // ExitCommand closes whichever box is current, so it must first be certain that this is the
    // unlock box. With two missions in it, the first to land leaves it open for the second.
    const bool isOpen =
        MessageBoxManager::Instance()->CurrentOpenMSG() == MainMenuStateName::MainMissionUnlockMessageBox;
    if (isOpen && readyUnlockMissions->Items().All([](const Mission& mission) { return mission->FlyDone(); })) {
        ExitCommand();
    }
}

// The reward box

void MainMissionViewModel::OpenRewardMsg(const Mission& mission) {
    SetProperty(currentModel, mission, "CurrentModel");
    MessageBoxManager::Instance()->Open(MainMenuStateName::MainMissionRewardMessageBox,
                                        {.delayedCallback = {this, &Self::OnRewardMsgBoxClose}});
}

void MainMissionViewModel::ClaimReward(const Mission& mission) {
    ClientService::Instance().ServerService()->ClaimMainMissionReward(mission->MissionID());
    SendGuide(claimGuideStep);
    // It stays completed until the server has answered, and a second entry would offer its reward again meanwhile.
    const auto isClaimed = [&](const Mission& queued) { return queued == mission; };
    missionPendingQueue.RemoveWhere(isClaimed);
    dialoguePendingQueue.RemoveWhere(isClaimed);
    // Closing comes after the removals, since the reward box's callback leads on to
    // CheckMissionPendingQueue, which would otherwise find the claimed mission still queued.
    ExitCommand();
    SendGuide(mission->MainData()->EndTutorialStepID);
}

void MainMissionViewModel::OnRewardMsgBoxClose() {
    // With a closing dialogue the queue goes on at its end, and lastDialogueMission lets the
    // follow-up mission go first. Without one the queue goes on right here, and the guide step is
    // sent on this path only.
    if (PlayDialogue(currentModel->MainData()->EndDialogueID, {this, &Self::CheckMissionPendingQueue})) {
        lastDialogueMission = currentModel;
        return;
    }
    CheckMissionPendingQueue();
    SendGuide(rewardClosedGuideStep);
}

} // namespace ostrel
