#pragma once

#include "client/presentation/playables/BooleanEvent.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/rows/TreeRows.h"
#include "server/state/records/MissionRecords.h"
#include "server/state/records/PlayerMessage.h"

namespace ostrel {

class HealthTreeViewModel;

/// A mark on the health tree's bar: once the permits ever earned reach it, it pays acorns.
class TreeNodeMissionItemModel final : public BindableObject {
    OSTREL_OBJECT(TreeNodeMissionItemModel, BindableObject)
public:
    TreeNodeMissionItemModel(Row<NodeMission> row, Ref<HealthyTreeMessage> tree, Weak<HealthTreeViewModel> owner);

    void Release();
    // The same record again does nothing.
    void SetMessage(Ref<MissionMessage> record);
    void SetHeathyMessage(Ref<HealthyTreeMessage> record);

    void RefreshRedPoint() const;
    void RefreshLocation() { NotifyPropertyChanged("Location"); }

    const Row<NodeMission>& NestData() const { return nestData; }
    int MissionID() const { return nestData->MissionID; }
    int TargetValue() const { return nestData->TargetValue; }
    int RewardCount() const { return nestData->RewardCount; }
    /// Without a record, whether the mark is reached.
    MissionState State() const;
    /// Where on the bar of its group the mark stands, from 0 to 1.
    float Location() const;

    const Ref<BooleanEvent> FlyEvent = New<BooleanEvent>();
    Ref<ICommand> ClaimCommand;

private:
    template <class Record>
    void Attach(Ref<Record>& kept, Ref<Record> record);
    void OnRecordChanged(Object& sender, PropertyName name);

    Row<NodeMission> nestData;
    Ref<MissionMessage> nestMessage;
    Ref<HealthyTreeMessage> treeMessage;
    Weak<HealthTreeViewModel> owner;
};

} // namespace ostrel
