#pragma once

#include "client/panels/PanelViewModel.h"
#include "framework/collections/ObservableList.h"
#include "server/link/Results.h"

namespace ostrel {

class HandbookItemModel;
class MainMissionItemModel;

/// The story's missions: their list, and the boxes that unlock and reward them. Missions that are ready for either
/// wait in a queue, and are played one at a time: opening dialogue and unlock box, or reward box and closing dialogue.
class MainMissionViewModel final : public PanelViewModel<MainMissionViewModel> {
    OSTREL_OBJECT(MainMissionViewModel, BindableObject)
public:
    using Mission = Ref<MainMissionItemModel>;
    using Missions = ObservableList<Mission>;

    MainMissionViewModel();

    void Initialize() override;
    void Release() override;

    /// Shows the next box that waits; false when there was nothing to do.
    bool CheckMissionPendingQueue();

    // What the missions call when their records and views change.
    void PendingMission(const Mission& mission);
    /// Queues the reward box of a mission that has just been done, after a moment in which what the last deed brought
    /// can be seen.
    void CompletedMission(const Mission& mission);
    void RegisterMainMission(const Mission& mission);
    void UnregisterMainMission(const Mission& mission);
    void TryCloseUnlockMsg();
    void LeadMainMission(const Mission& mission);

    /// Those under way or completed, the newest first.
    const Ref<Missions>& MissionItemModels() const { return missionItemModels; }
    /// The one or two in the unlock box.
    const Ref<Missions>& ReadyUnlockMissions() const { return readyUnlockMissions; }
    int FocusIndex() const { return focusIndex; }
    void SetFocusIndex(int value);
    /// Of the detail box or the reward box.
    const Mission& CurrentModel() const { return currentModel; }
    const Ref<HandbookItemModel>& CurrentHandbook() const { return currentHandbook; }
    /// What the details show of the chain that a merge mission climbs: the parts of its handbook entry, or none.
    bool ShowHandbook() const { return currentHandbook != nullptr; }
    Ref<Object> HandbookParts() const;

    /// Every mission of the story has been claimed: the list's place tells so, and what the zoo still offers.
    bool StoryDone() const { return storyDone; }
    void StoryDoneCommand();

    void ExitCommand();
    void UnlockMissions();
    bool CanUnlock() const { return canUnlock; }

private:
    void LoadData();
    void CheckStoryDone();
    void InitializeMission(const Mission& mission);
    void InsertByUnlockTime(const Mission& mission);
    void SelectMission(const Mission& mission);

    bool CheckDialoguePendingQueue();
    /// Opens what its state calls for; false when that has changed since it was queued.
    bool Present(const Mission& mission);
    void PutFirstInLine(int missionID);

    void OpenUnlockMissionMsg();
    void OnUnlockReply(int missionID, InventoryResult result);
    Routine FlyIntoList(Mission mission);

    void OpenRewardMsg(const Mission& mission);
    void ClaimReward(const Mission& mission);
    void OnRewardMsgBoxClose();

    List<Mission> missionPendingQueue;
    /// The missions that have a dialogue. They go first.
    List<Mission> dialoguePendingQueue;
    Ref<Missions> missionItemModels;
    Ref<Missions> readyUnlockMissions;
    int focusIndex = 0;
    Mission currentModel;
    Ref<HandbookItemModel> currentHandbook;
    const Ref<Object> noHandbookParts = New<ObservableList<Ref<Object>>>();
    bool canUnlock = false;
    bool storyDone = false;
    /// While it runs, a mission that has just been done holds back its reward box and the lessons.
    Routine HoldReward();
    int rewardsHeld = 0;
    /// Whose closing dialogue is playing.
    Mission lastDialogueMission;
};

} // namespace ostrel
