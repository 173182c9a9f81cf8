/*
 * Pairs the record of a pool reward with the table row that gives its icon. The row is looked up
 * once, on construction, while type, id and amount are read from the record at each call.
 */
#include "client/world/PoolReawrdItemModel.h"

#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

namespace {

// Currency and Food share one table. A type without a case gives null, which Icon() turns into an
// empty name.
Row<IRewardItemData> FindRewardRow(ItemType type, std::string_view id) {
    const GameDataSet& data = GameDataSet::Instance();
    switch (type) {
    case ItemType::Currency:
    case ItemType::Food:
        return data.GetCurrencyItemData(id);
    case ItemType::Fragment:
        return data.GetFragmentItemData(id);
    case ItemType::TileMapItem:
        return data.GetTileMapItemData(id);
    case ItemType::SpecialItem:
        return data.GetSpecialItemData(id);
    case ItemType::Heart:
        return data.GetHeartItemData(id);
    case ItemType::Recipe:
        return data.GetRecipeData(id);
    default:
        return nullptr;
    }
}

Ref<PoolReawrd> FreeStandingRecord(ItemType type, std::string id, int amount) {
    const Ref<PoolReawrd> record = New<PoolReawrd>();
    record->SetInstanceID(NoInstance);
    record->SetRewardType(type);
    record->SetReawardID(std::move(id));
    record->SetAmount(amount);
    return record;
}

} // namespace

OSTREL_REFLECT(PoolReawrdItemModel) {
    OSTREL_READ_ONLY(NestMessage, RewardType, ReawardID, Amount, Icon);
}

// The header declares nestMessage before rewardItemData, so the record is already set when
// RewardType() and ReawardID() read it here.
PoolReawrdItemModel::PoolReawrdItemModel(Ref<PoolReawrd> record)
    : nestMessage(std::move(record)), rewardItemData(FindRewardRow(RewardType(), ReawardID())) {}

PoolReawrdItemModel::PoolReawrdItemModel(ItemType rewardType, std::string rewardID, int amount)
    : PoolReawrdItemModel(FreeStandingRecord(rewardType, std::move(rewardID), amount)) {}

} // namespace ostrel
