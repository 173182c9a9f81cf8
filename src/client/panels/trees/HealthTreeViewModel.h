#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/panels/missions/IMissionOwner.h"
#include "client/panels/trees/TreeNodeItemModel.h"
#include "client/panels/trees/TreeNodeMissionItemModel.h"
#include "framework/collections/ObservableList.h"
#include "server/link/Results.h"

namespace ostrel {

class NotifyCollectionChangedEventArgs;
class PlayableTrigger;

/// The health tree: marks on a bar of permits pay acorns, and acorns buy upgrades of the boughs. The bar shows the
/// marks three at a time, and when all three are claimed it empties and fills up to the next three.
class HealthTreeViewModel final : public PanelViewModel<HealthTreeViewModel>, public IMissionOwner {
    OSTREL_OBJECT(HealthTreeViewModel, BindableObject)
public:
    using Node = Ref<TreeNodeItemModel>;
    using Mission = Ref<TreeNodeMissionItemModel>;

    static constexpr int MissionCount = 3;

    HealthTreeViewModel();

    void Initialize() override;
    void Release() override;
    void OnMissionStateChange() override {}

    void LoadData();
    /// Shows the first group that still holds something to claim, or the last one.
    void RefreshTreeMission();
    void OnSelectTreeModel(const Node& node);
    void OnSelectTreeMission(const Mission& mission);
    void OnClaimEffectCompleted() { RefreshTreeMission(); }

    const Ref<ObservableList<Node>>& TreeNodeItemModels() const { return treeNodeItemModels; }
    const Ref<ObservableList<Mission>>& CurrentMissionItemModels() const { return currentMissionItemModels; }
    const Node& CurrentNode() const { return currentNode; }
    const Mission& CurrentMission() const { return currentMission; }
    int MinTargetValue() const { return minTargetValue; }
    int MaxTargetValue() const { return maxTargetValue; }
    float Progress() const;
    int HealthyValue() const;
    int TreeNodePoint() const;
    const Ref<PlayableTrigger>& CompleteEffect() const { return completeEffect; }
    /// While the bar empties and fills, taps wait.
    bool Animating() const { return effect; }

    void OpenCommand();
    void CloseCommand();

private:
    using Change = NotifyCollectionChangedEventArgs;

    void OnNodesChanged(Object& sender, const Change& change);
    void OnMissionsChanged(Object& sender, const Change& change);
    void OnTreeChanged(Object& sender, PropertyName name);
    void OnClaimReply(int missionID, InventoryResult result);
    Routine DoClaimEffect();
    /// Moves the bar from one value to another in half a second of game time.
    Routine AnimateProgress(float from, float to);

    Ref<ObservableList<Node>> treeNodeItemModels;
    Dictionary<int, Node> treeNodeDictionary;
    List<Mission> treeMissionItemModels;
    Dictionary<int, Mission> treeMissionDictionary;
    Ref<ObservableList<Mission>> currentMissionItemModels;
    Node currentNode;
    Mission currentMission;
    int minTargetValue = 0;
    int maxTargetValue = 0;
    Ref<PlayableTrigger> completeEffect;
    float progress = 0;
    bool effect = false;
};

} // namespace ostrel
