#pragma once

#include "client/panels/missions/IMissionItemModel.h"
#include "client/panels/missions/IMissionOwner.h"
#include "framework/binders/lists/FocusListBinders.h"
#include "framework/binding/BindableObject.h"
#include "gamedata/rows/MissionRows.h"
#include "server/state/records/MissionRecords.h"

namespace ostrel {

enum class RedPointType : int32_t;

/// One mission: its row and, once the server has made it, its record.
class MissionItemModel : public BindableObject, public IMissionItemModel, public IDynamicSizeViewItem {
    OSTREL_OBJECT(MissionItemModel, BindableObject)
public:
    OSTREL_NESTED_ENUM(ComposedState, NormalUncompleted, NormalCompleted, NormalClaimed, SystemUncompleted,
                       SystemCompleted, SystemClaimed);

    explicit MissionItemModel(Row<MissionItemData> data, Ref<MissionMessage> message = nullptr);

    /// The one model of this unlock mission that everybody shares, or null.
    static Ref<MissionItemModel> CreateMissionModel(const MissionItemData& data);
    static RedPointType GetRedPointType(MissionCategory category);

    virtual void SetMessage(Ref<MissionMessage> message);
    void SetMissionOwner(Weak<IMissionOwner> value) override { owner = std::move(value); }
    /// Stops following the record and the language.
    void Release();
    virtual void RefreshRedPointState(int value);
    /// Rises from the completed over the open to the claimed.
    int SortGroup() const;
    /// Below 0 when this one is listed first: the completed, then the open by their progress, then the claimed.
    int CompareTo(const MissionItemModel& other) const;

    const Row<MissionItemData>& NestData() const { return nestData; }
    const Ref<MissionMessage>& NestMessage() const { return nestMessage; }
    int MissionID() const override { return nestData->MissionID; }
    MissionCategory Category() const override { return nestData->Category; }
    ostrel::KPIType KPIType() const override { return nestData->Type; }
    int SortOrder() const override { return nestData->SortOrder; }
    const std::string& IconName() const { return nestData->IconName; }
    std::string Name() const override;
    std::string Description() const override;
    std::string ShorDesc() const;

    MissionState State() const override { return nestMessage ? nestMessage->State() : MissionState::Lock; }
    ComposedState ViewState() const { return static_cast<ComposedState>(State()); }
    int ItemSizeIndex() const override { return static_cast<int>(State()); }
    bool Completed() const { return State() == MissionState::Completed; }
    /// It is locked or under way.
    bool IsOpen() const { return State() < MissionState::Completed; }

    int64_t TargetValue() const override { return nestData->TargetValue; }
    int64_t DisPlayTargetValue() const { return nestData->DisPlayTargetValue; }
    int64_t CurrentValue() const override { return nestMessage ? nestMessage->CurrentValue() : 0; }
    std::string ProgressDesc() const override;
    float Progress() const override;

    const Ref<Rewards>& RewardList() const override { return rewardList; }
    void SetRewardList(Ref<Rewards> value) { rewardList = std::move(value); }
    Ref<RewardItemModel> MainReward() const;
    int MainRewardCount() const;
    const std::string& RewardDetailIcon() const { return nestData->RewardDetailIcon; }

    // What the panels keep here for their views.
    const Ref<ICommand>& SelectCommand() const override { return selectCommand; }
    void SetSelectCommand(Ref<ICommand> command) override { selectCommand = std::move(command); }
    bool LastMission() const { return lastMission; }
    void SetLastMission(bool value) { SetProperty(lastMission, value, "LastMission"); }
    bool FocusMission() const { return focusMission; }
    void SetFocusMission(bool value) { SetProperty(focusMission, value, "FocusMission"); }
    bool HandHint() const { return handHint; }
    void SetHandHint(bool value) { SetProperty(handHint, value, "HandHint"); }
    const std::string& SkeletonSkin() const { return skeletonSkin; }
    void SetSkeletonSkin(std::string value) { SetProperty(skeletonSkin, std::move(value), "SkeletonSkin"); }
    const std::string& Talk() const { return talk; }
    void SetTalk(std::string value) { SetProperty(talk, std::move(value), "Talk"); }
    const std::string& TalkLocalization() const { return talkLocalization; }
    void SetTalkLocalization(std::string value) { SetProperty(talkLocalization, std::move(value), "TalkLocalization"); }

    /// When the record arrives, and when its state changes.
    Event<> OnMissionStateChanged;

protected:
    virtual void OnLocalize() { NotifyPropertiesChanged({"Name", "Description", "ShorDesc"}); }
    virtual void NestMessage_PropertyChanged(Object& sender, PropertyName name);

private:
    void Attach(Ref<MissionMessage> message);
    void TellOwner() const;

    Row<MissionItemData> nestData;
    Ref<MissionMessage> nestMessage;
    Weak<IMissionOwner> owner;
    Ref<Rewards> rewardList;
    Ref<ICommand> selectCommand;
    bool lastMission = false;
    bool focusMission = false;
    bool handHint = false;
    std::string skeletonSkin;
    std::string talk;
    std::string talkLocalization;
};

} // namespace ostrel
