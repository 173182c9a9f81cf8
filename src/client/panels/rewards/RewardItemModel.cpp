#include "client/panels/rewards/RewardItemModel.h"

#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

namespace {

constexpr std::string_view rewardMarkup =
    R"(<color="#00000000"><quad name={0} size=60 offsetx=0 offsety=-18 /></color>+{1})";

Row<IRewardItemData> AsReward(const Row<AdvertisementItem>& advertisement) {
    if (!advertisement) {
        return nullptr;
    }
    const Ref<AdvertisementRewardItem> item = New<AdvertisementRewardItem>();
    item->Name = advertisement->ItemName;
    item->IconName = advertisement->ItemIcon;
    item->Description = advertisement->Description;
    return item;
}

Row<IRewardItemData> RowOf(const Reward& reward) {
    const GameDataSet& data = GameDataSet::Instance();
    switch (reward.ItemType) {
    case ItemType::Currency:
        return data.GetCurrencyItemData(reward.ItemID);
    case ItemType::Fragment:
        return data.GetFragmentItemData(reward.ItemID);
    case ItemType::TileMapItem:
        return Cast<TileMapItemData>(data.GetItem(reward.ItemID));
    case ItemType::SpecialItem:
        return data.GetSpecialItemData(reward.ItemID);
    case ItemType::Advertisement:
        return AsReward(data.GetAdvertisementItemData(reward.ItemID));
    case ItemType::Heart:
        return data.GetHeartItemData(reward.ItemID);
    default:
        return nullptr;
    }
}

RewardItemModel::FlyTarget FlyTargetOf(ItemType type, const Row<IRewardItemData>& row) {
    using Target = RewardItemModel::FlyTarget;
    switch (type) {
    case ItemType::Currency: {
        const Row<CurrencyItemData> currency = Cast<CurrencyItemData>(row);
        return currency && currency->CurrencyType == CurrencyType::Diamond ? Target::Diamond : Target::Gold;
    }
    case ItemType::Fragment:
        return Target::Exp;
    case ItemType::TileMapItem:
        return Target::MailRewardShoppingBox;
    case ItemType::Heart:
        return Target::Heart;
    default:
        return Target::Diamond;
    }
}

} // namespace

OSTREL_REFLECT(RewardItemModel) {
    OSTREL_READ_ONLY(NestData, ItemType, ItemID, IconName, ItemName, Amount, IntAmount, AmountDesc, RewardDesc);
    OSTREL_READ_ONLY(TargetType);
    OSTREL_READ_WRITE(ItemData, CollectRewardEvent, CollectTrigger);
    OSTREL_READ_WRITE(DetailIconName, CustomDescription, BgIconName, CustomTag, TargetLevel, Gray);
}

RewardItemModel::RewardItemModel(Reward reward)
    : nestData(std::move(reward)), itemData(RowOf(nestData)), targetType(FlyTargetOf(nestData.ItemType, itemData)) {
    collectRewardEvent->Add(this, &Self::OnCollect);
}

std::string RewardItemModel::ItemName() const {
    return itemData ? Localized(itemData->Name) : "";
}

std::string RewardItemModel::RewardDesc() const {
    return itemData ? Format(rewardMarkup, IconName(), IntAmount()) : "";
}

} // namespace ostrel
