/*
 * Joins the game's tree rows with the player's records and turns taps into requests to the server.
 * LoadData builds a model for each row; the record handlers then feed those models, so an upgrade
 * or a claim shows when its record changes, not when the tap is sent. A successful claim that
 * completes a group starts the bar's animation. While the shared effect flag is up, Progress gives
 * the animated value, and taps and closing are ignored.
 */
#include "client/panels/trees/HealthTreeViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

// AnimateProgress doubles its timer, which reaches 1 at exactly this length, so a new length needs
// a new factor there.
constexpr float effectSeconds = 0.5f;
/// A new group that shows less than this is not filled up.
constexpr float leastShownProgress = 0.1f;

HealthyTreeMessage& TreeRecord() {
    return *PlayerCharacter::Instance().PlayerMsg()->HealthyTreeState();
}

} // namespace

OSTREL_REFLECT(HealthTreeViewModel) {
    OSTREL_READ_ONLY(TreeNodeItemModels, CurrentMissionItemModels, CurrentNode, CurrentMission, MinTargetValue);
    OSTREL_READ_ONLY(MaxTargetValue, Progress, HealthyValue, TreeNodePoint, CompleteEffect, Animating);
    OSTREL_COMMANDS(OpenCommand, CloseCommand);
}

HealthTreeViewModel::HealthTreeViewModel()
    : treeNodeItemModels(New<ObservableList<Node>>()), currentMissionItemModels(New<ObservableList<Mission>>()),
      completeEffect(New<PlayableTrigger>()) {}

void HealthTreeViewModel::Initialize() {
    StateMessage& state = *GameStateManager::Instance().StateMsg();
    state.TreeNodeItems().CollectionChanged.Add(this, &Self::OnNodesChanged);
    state.TreeNodeMissions().CollectionChanged.Add(this, &Self::OnMissionsChanged);
    TreeRecord().PropertyChanged.Add(this, &Self::OnTreeChanged);
    LoadData();
    // OnClaimReply reads the last mission of the list, so it is attached once LoadData has filled
    // that list.
    ClientService::Instance().ReplyClaimTreeNodeMissionEvent.Add(this, &Self::OnClaimReply);
}

void HealthTreeViewModel::Release() {
    StateMessage& state = *GameStateManager::Instance().StateMsg();
    state.TreeNodeItems().CollectionChanged.Remove(this, &Self::OnNodesChanged);
    state.TreeNodeMissions().CollectionChanged.Remove(this, &Self::OnMissionsChanged);
    TreeRecord().PropertyChanged.Remove(this, &Self::OnTreeChanged);
    ClientService::Instance().ReplyClaimTreeNodeMissionEvent.Remove(this, &Self::OnClaimReply);
    // The records outlive the scene, so the models let go of them too.
    for (const Node& node : *treeNodeItemModels) {
        node->Release();
    }
    for (const Mission& mission : treeMissionItemModels) {
        mission->Release();
    }
}

void HealthTreeViewModel::LoadData() {
    treeNodeItemModels->Clear();
    treeNodeDictionary.Clear();
    treeMissionItemModels.Clear();
    treeMissionDictionary.Clear();

    StateMessage& state = *GameStateManager::Instance().StateMsg();
    const Ref<PlayerMessage>& player = PlayerCharacter::Instance().PlayerMsg();
    const GameDataSet& data = GameDataSet::Instance();
    for (const Row<TreeNode>& row : data.treeNodeDictionary.Values()) {
        const Node node = New<TreeNodeItemModel>(row, player->EcologyTreeState(), player->HealthyTreeState());
        treeNodeDictionary.Set(row->ItemID, node);
        treeNodeItemModels->Add(node);
        // The record comes first: it sets the level, the level sets the price, and UpdateCanAfford
        // compares that price. The red point is then refreshed by hand, because UpdateCanAfford
        // does so only when its answer changes.
        node->SetMessage(state.TreeNodeItems().Get(row->ItemID));
        node->UpdateCanAfford();
        node->RefreshRedPoint();
        // The node owns this command, so a strong reference in it would keep the node alive in a
        // cycle. A node that is gone arrives as null, which OnSelectTreeModel ignores.
        const Weak<TreeNodeItemModel> subject = node;
        node->UpgradeCommand = New<RelayCommand>(Action(this, [this, subject] { OnSelectTreeModel(subject); }));
    }
    for (const Row<NodeMission>& row : data.treeNodeMissionDictionary.Values()) {
        const Mission mission = New<TreeNodeMissionItemModel>(row, player->HealthyTreeState(), this);
        treeMissionDictionary.Set(row->MissionID, mission);
        treeMissionItemModels.Add(mission);
        mission->SetMessage(state.TreeNodeMissions().Get(row->MissionID));
        mission->RefreshRedPoint();
        const Weak<TreeNodeMissionItemModel> subject = mission;
        mission->ClaimCommand = New<RelayCommand>(Action(this, [this, subject] { OnSelectTreeMission(subject); }));
    }
    RefreshTreeMission();
}

void HealthTreeViewModel::RefreshTreeMission() {
    currentMissionItemModels->Clear();
    if (treeMissionItemModels.IsEmpty()) {
        return;
    }
    // A group that is reached but not yet claimed must stay in sight, or its acorns could never be taken.
    int start = 0;
    // Claimed groups are passed over while more missions follow. With 7 missions and the first 6
    // claimed, start goes 0, 3, 6 and the last group holds one; with 6 missions, all claimed, it
    // stops at 3, so there is still a group to show.
    while (start + MissionCount < treeMissionItemModels.Count() &&
           treeMissionItemModels.GetRange(start, MissionCount).All([](const Mission& mission) {
               return mission->State() == MissionState::Claimed;
           })) {
        start += MissionCount;
    }
    const int count = std::min(MissionCount, treeMissionItemModels.Count() - start);
    currentMissionItemModels->AddRange(treeMissionItemModels.GetRange(start, count));
    // The bar runs from the last target of the group before to the last of this one, which relies
    // on the rows standing in rising order. For targets 10 to 60 in tens, the second group runs
    // from 30 to 60.
    minTargetValue = start == 0 ? 0 : treeMissionItemModels[start - 1]->TargetValue();
    maxTargetValue = treeMissionItemModels[start + count - 1]->TargetValue();
    // A mark's place depends on both ends of the bar, so it is announced after they are set.
    for (const Mission& mission : *currentMissionItemModels) {
        mission->RefreshLocation();
    }
    NotifyPropertiesChanged({"MinTargetValue", "MaxTargetValue", "Progress"});
}

float HealthTreeViewModel::Progress() const {
    if (effect) {
        return progress;
    }
    if (maxTargetValue == minTargetValue) {
        return 0;
    }
    // With a range of 30 to 60, a total of 45 gives 0.5. Totals outside the range stop at an end.
    const float share = static_cast<float>(TreeRecord().TotalValue() - minTargetValue) /
                        static_cast<float>(maxTargetValue - minTargetValue);
    return std::clamp(share, 0.0f, 1.0f);
}

int HealthTreeViewModel::HealthyValue() const {
    return TreeRecord().HealthyValue();
}

int HealthTreeViewModel::TreeNodePoint() const {
    return TreeRecord().TreeNodePoint();
}

void HealthTreeViewModel::OpenCommand() {
    // The menu's tree stays in reach above the box while acorns fly from the box to it.
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    if (boxes->CurrentOpenMSG() != MainMenuStateName::HealthTreeMessageBox) {
        boxes->Open(MainMenuStateName::HealthTreeMessageBox);
    }
}

void HealthTreeViewModel::CloseCommand() {
    if (!effect) {
        MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
    }
}

void HealthTreeViewModel::OnSelectTreeModel(const Node& node) {
    if (effect || !node) {
        return;
    }
    // The choice is kept before the checks, so a locked or too dear node becomes the current one
    // as well. The lock is tested before the price, so a node that fails both reports the level it
    // needs.
    SetProperty(currentNode, node, "CurrentNode");
    if (PlayerCharacter::Instance().EcologyLevel() < node->UnlockLevel()) {
        return ShowToast(Localized(TranslationID::TreeNode_Locked, node->UnlockLevel()));
    }
    if (TreeNodePoint() < node->Price()) {
        return ShowToast(Localized(TranslationID::TreeNode_NoPoint));
    }
    ClientService::Instance().ServerService()->UpgradeTreeNode(node->ItemID());
}

void HealthTreeViewModel::OnSelectTreeMission(const Mission& mission) {
    if (effect || !mission) {
        return;
    }
    SetProperty(currentMission, mission, "CurrentMission");
    if (mission->State() == MissionState::Completed) {
        ClientService::Instance().ServerService()->ClaimTreeNodeMission(mission->MissionID());
    }
}

void HealthTreeViewModel::OnClaimReply(int missionID, InventoryResult result) {
    if (result != InventoryResult::Success) {
        return;
    }
    if (currentMission) {
        currentMission->FlyEvent->Invoke(true);
    }
    // The states are read from the models, so a group counts as done only if its claims have
    // reached their records by the time of the reply.
    const bool groupDone = currentMissionItemModels->Items().All(
        [](const Mission& mission) { return mission->State() == MissionState::Claimed; });
    if (!groupDone) {
        return;
    }
    // After the very last mission there is no further group to fill up to, so claiming it plays
    // the effect without moving the bar.
    if (missionID != treeMissionItemModels.Last()->MissionID()) {
        TimeService::Instance()->StartRoutine(this, DoClaimEffect());
    }
    completeEffect->Invoke(PlayableAction::Play);
}

Routine HealthTreeViewModel::DoClaimEffect() {
    // The old group drains before RefreshTreeMission swaps it. With effect down again, Progress
    // then gives the true share of the new group: a target of 0.4 is filled up to, while 0.05 is
    // left as it stands.
    co_await AnimateProgress(1, 0);
    RefreshTreeMission();
    const float target = Progress();
    if (target < leastShownProgress) {
        co_return;
    }
    co_await AnimateProgress(0, target);
}

Routine HealthTreeViewModel::AnimateProgress(float from, float to) {
    effect = true;
    for (float timer = 0; timer < effectSeconds;) {
        timer += App().Time().Delta();
        // At 0.25 seconds the share is 0.5. The clamp stops a long frame from overshooting, so the
        // last step lands on the end value exactly.
        progress = std::lerp(from, to, std::clamp(timer * 2, 0.0f, 1.0f));
        NotifyPropertyChanged("Progress");
        co_await NextFrame();
    }
    // The flag falls before the notice, so listeners read the record's value and not the animated
    // one.
    effect = false;
    NotifyPropertyChanged("Progress");
}

// Changes of the records

void HealthTreeViewModel::OnTreeChanged(Object&, PropertyName name) {
    if (name == "TotalValue") {
        NotifyPropertyChanged("Progress");
    } else if (name == "HealthyValue" || name == "TreeNodePoint") {
        NotifyPropertyChanged(name);
    }
}

void HealthTreeViewModel::OnNodesChanged(Object&, const Change& change) {
    for (const Ref<TreeNodeItem>& record : change.AddedValues<Ref<TreeNodeItem>>()) {
        if (const Node node = treeNodeDictionary.Get(record->ItemID())) {
            node->SetMessage(record);
            // Its first level raises the price.
            node->UpdateCanAfford();
            node->RefreshRedPoint();
        }
    }
}

void HealthTreeViewModel::OnMissionsChanged(Object&, const Change& change) {
    // A mission without a record judges its state from the total alone; once its record arrives
    // here, that record decides.
    for (const Ref<MissionMessage>& record : change.AddedValues<Ref<MissionMessage>>()) {
        if (const Mission mission = treeMissionDictionary.Get(record->MissionID())) {
            mission->SetMessage(record);
            mission->RefreshRedPoint();
        }
    }
}

} // namespace ostrel
