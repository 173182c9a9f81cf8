/*
 * Works out one mission's state and its place on the shared bar. Its own record decides the state
 * when there is one; otherwise the player's total is compared with the target. Changes of either
 * record arrive at OnRecordChanged and end in the red point, while the panel supplies the ends of
 * the bar.
 */
#include "client/panels/trees/TreeNodeMissionItemModel.h"

#include "client/panels/FollowRecord.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/trees/HealthTreeViewModel.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TreeNodeMissionItemModel) {
    OSTREL_READ_ONLY(NestData, MissionID, TargetValue, RewardCount, State, Location, FlyEvent, ClaimCommand);
}

TreeNodeMissionItemModel::TreeNodeMissionItemModel(Row<NodeMission> row, Ref<HealthyTreeMessage> tree,
                                                   Weak<HealthTreeViewModel> owner)
    : nestData(std::move(row)), owner(std::move(owner)) {
    SetHeathyMessage(std::move(tree));
}

void TreeNodeMissionItemModel::Release() {
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
    if (treeMessage) {
        treeMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
}

template <class Record>
void TreeNodeMissionItemModel::Attach(Ref<Record>& kept, Ref<Record> record) {
    if (FollowRecord(*this, kept, std::move(record), &Self::OnRecordChanged)) {
        NotifyAllPropertiesChanged();
    }
}

void TreeNodeMissionItemModel::SetMessage(Ref<MissionMessage> record) {
    Attach(nestMessage, std::move(record));
}

void TreeNodeMissionItemModel::SetHeathyMessage(Ref<HealthyTreeMessage> record) {
    Attach(treeMessage, std::move(record));
}

MissionState TreeNodeMissionItemModel::State() const {
    if (nestMessage) {
        return nestMessage->State();
    }
    const int total = treeMessage ? treeMessage->TotalValue() : 0;
    // Reaching the target exactly counts: with 30 to reach, 29 is Uncompleted and 30 is Completed.
    // Claimed can come only from a record.
    return total < TargetValue() ? MissionState::Uncompleted : MissionState::Completed;
}

float TreeNodeMissionItemModel::Location() const {
    // The panel holds its missions, so they refer back to it weakly and take hold of it for each
    // use.
    const Ref<HealthTreeViewModel> panel = owner;
    if (!panel || panel->MaxTargetValue() == panel->MinTargetValue()) {
        return 0;
    }
    // On a bar from 30 to 60, a target of 40 stands at a third and 60 at the end. Nothing is
    // clamped, so a mission outside the shown group may fall outside 0 to 1.
    return static_cast<float>(TargetValue() - panel->MinTargetValue()) /
           static_cast<float>(panel->MaxTargetValue() - panel->MinTargetValue());
}

void TreeNodeMissionItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "State") {
        if (const Ref<HealthTreeViewModel> panel = owner) {
            panel->OnMissionStateChange();
        }
        NotifyPropertyChanged("State");
        RefreshRedPoint();
    } else if (name == "TotalValue") {
        // The total can change the state of a mission without a record, so State must be announced
        // here too.
        NotifyAllPropertiesChanged();
        RefreshRedPoint();
    }
}

void TreeNodeMissionItemModel::RefreshRedPoint() const {
    RedPointViewModel::Show(RedPointType::ClaimTreePoint, std::to_string(MissionID()),
                            State() == MissionState::Completed);
}

} // namespace ostrel
