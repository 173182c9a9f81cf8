#pragma once

#include "client/panels/missions/MissionItemModel.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "client/presentation/playables/PlayableTrigger.h"

namespace ostrel {

class HandbookItemModel;
class MainMissionViewModel;
class Component;

/// A mission of the story. While it is locked it watches what it waits for, and then asks the panel to offer it.
class MainMissionItemModel final : public MissionItemModel {
    OSTREL_OBJECT(MainMissionItemModel, MissionItemModel)
public:
    explicit MainMissionItemModel(Row<MainMissionItemData> data);

    /// Links its unlock missions and the mission before it, once all the models exist.
    void CreateMissionModels();
    /// Offers a locked mission when nothing is left to wait for.
    void OnMissionStateChange();
    /// Finds the handbook's entry of the item that is to be merged.
    void CheckHandbook();

    const Row<MainMissionItemData>& MainData() const { return mainData; }
    const Ref<HandbookItemModel>& CurrentHandbook() const { return currentHandbook; }
    bool ShowDescription() const;
    std::string ProgressDesc() const override;

    /// It has been unlocked, and has yet to fly into the list.
    bool IsHide() const { return isHide; }
    void SetIsHide(bool value) { SetProperty(isHide, value, "IsHide"); }
    bool HideInUnlockMsg() const { return hideInUnlockMsg; }
    void SetHideInUnlockMsg(bool value) { SetProperty(hideInUnlockMsg, value, "HideInUnlockMsg"); }

    // Written by the views.
    Ref<Component> Target() const { return target; }
    void SetTarget(Ref<Component> value) { SetProperty(target, value, "Target"); }
    bool FlyDone() const { return flyDone; }
    void SetFlyDone(bool value);
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

    // Written by the tutorials.
    bool DisplayableEntityMissionItem() const { return displayableEntityMissionItem; }
    void SetDisplayableEntityMissionItem(bool value) {
        SetProperty(displayableEntityMissionItem, value, "DisplayableEntityMissionItem");
    }
    bool BoxMainMissionItem() const { return boxMainMissionItem; }
    void SetBoxMainMissionItem(bool value) { SetProperty(boxMainMissionItem, value, "BoxMainMissionItem"); }
    /// Keeps it from being offered.
    bool LockPending = false;

    const Ref<PlayableTrigger> FlyTrigger = New<PlayableTrigger>();
    const Ref<PlayableTrigger> FlyEndTrigger = New<PlayableTrigger>();
    const Ref<PlayableTrigger> ProgressTrigger = New<PlayableTrigger>();
    const Ref<PlayableTrigger> CompletedTrigger = New<PlayableTrigger>();
    const Ref<BooleanEvent> FlyEvent = New<BooleanEvent>();

    // Set by the panel.
    Ref<ICommand> ClaimRewardCommand;
    Ref<ICommand> LeadCommand;
    Weak<MainMissionViewModel> mainMissionVM;

private:
    void NestMessage_PropertyChanged(Object& sender, PropertyName name) override;
    void TellPanel(PropertyName changed);
    bool IsReady() const;
    void StopWatching();

    Row<MainMissionItemData> mainData;
    Ref<HandbookItemModel> currentHandbook;
    List<Weak<MissionItemModel>> unlockMissionItemModels;
    Weak<MainMissionItemModel> prevMission;
    Weak<Component> target;
    int index = 0;
    /// Its value is set rather than counted up, so only the last step is worth showing.
    bool onlyOnce = false;
    bool isHide = false;
    bool flyDone = false;
    bool hideInUnlockMsg = false;
    bool displayableEntityMissionItem = false;
    bool boxMainMissionItem = false;
};

} // namespace ostrel
