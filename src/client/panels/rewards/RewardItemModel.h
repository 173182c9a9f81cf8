#pragma once

#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "framework/binding/BindableObject.h"
#include "gamedata/Rewards.h"

namespace ostrel {

/// One line of the reward of a mission, a mail or an offer. It knows which counter its icons fly to.
class RewardItemModel final : public BindableObject {
    OSTREL_OBJECT(RewardItemModel, BindableObject)
public:
    using FlyTarget = UIItemFlyManager::TargetType;

    RewardItemModel() = default;
    explicit RewardItemModel(Reward reward);

    const Reward& NestData() const { return nestData; }
    ostrel::ItemType ItemType() const { return nestData.ItemType; }
    const std::string& ItemID() const { return nestData.ItemID; }
    /// Null for an item without a row, which has no picture and no name.
    const Row<IRewardItemData>& ItemData() const { return itemData; }
    void SetItemData(Row<IRewardItemData> value) { itemData = std::move(value); }
    std::string IconName() const { return itemData ? itemData->IconName : ""; }
    std::string ItemName() const;

    double Amount() const { return nestData.Amount; }
    int IntAmount() const { return nestData.Amount; }
    std::string AmountDesc() const { return std::to_string(IntAmount()); }
    /// The picture and the amount, as rich text.
    std::string RewardDesc() const;

    FlyTarget TargetType() const { return targetType; }
    void UpdateFlyTargetType(FlyTarget type) { targetType = type; }
    /// Raising it plays or stops `CollectTrigger`.
    const Ref<BooleanEvent>& CollectRewardEvent() const { return collectRewardEvent; }
    void SetCollectRewardEvent(Ref<BooleanEvent> value) { collectRewardEvent = std::move(value); }
    const Ref<PlayableTrigger>& CollectTrigger() const { return collectTrigger; }
    void SetCollectTrigger(Ref<PlayableTrigger> value) { collectTrigger = std::move(value); }

    // What its owner may set for the views.
    const std::string& DetailIconName() const { return detailIconName; }
    void SetDetailIconName(std::string value) { SetProperty(detailIconName, std::move(value), "DetailIconName"); }
    const std::string& CustomDescription() const { return customDescription; }
    void SetCustomDescription(std::string value) {
        SetProperty(customDescription, std::move(value), "CustomDescription");
    }
    const std::string& BgIconName() const { return bgIconName; }
    void SetBgIconName(std::string value) { SetProperty(bgIconName, std::move(value), "BgIconName"); }
    const std::string& CustomTag() const { return cutomeTag; }
    void SetCustomTag(std::string value) { SetProperty(cutomeTag, std::move(value), "CustomTag"); }
    int TargetLevel() const { return targetLevel; }
    void SetTargetLevel(int value) { SetProperty(targetLevel, value, "TargetLevel"); }
    bool Gray() const { return gray; }
    void SetGray(bool value) { SetProperty(gray, value, "Gray"); }

private:
    void OnCollect(bool play) { collectTrigger->Invoke(play ? PlayableAction::Play : PlayableAction::Stop); }

    Reward nestData;
    Row<IRewardItemData> itemData;
    FlyTarget targetType = FlyTarget::Diamond;
    Ref<BooleanEvent> collectRewardEvent = New<BooleanEvent>();
    Ref<PlayableTrigger> collectTrigger = New<PlayableTrigger>();
    std::string detailIconName;
    std::string customDescription;
    std::string bgIconName;
    std::string cutomeTag;
    int targetLevel = 0;
    bool gray = false;
};

} // namespace ostrel
