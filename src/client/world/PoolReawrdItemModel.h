#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/ItemData.h"
#include "server/state/records/MapItemRecords.h"

namespace ostrel {

/// One reward of a pool, as a view shows it. It announces no changes: the list that holds it does.
class PoolReawrdItemModel final : public BindableObject {
    OSTREL_OBJECT(PoolReawrdItemModel, BindableObject)
public:
    explicit PoolReawrdItemModel(Ref<PoolReawrd> record);
    /// For a preview: its record belongs to no inventory.
    PoolReawrdItemModel(ItemType rewardType, std::string rewardID, int amount);

    const Ref<PoolReawrd>& NestMessage() const { return nestMessage; }
    ItemType RewardType() const { return nestMessage->RewardType(); }
    const std::string& ReawardID() const { return nestMessage->ReawardID(); }
    int Amount() const { return nestMessage->Amount(); }
    std::string Icon() const { return rewardItemData ? rewardItemData->IconName : ""; }

    void AddAmount(int more) { nestMessage->SetAmount(Amount() + more); }

private:
    Ref<PoolReawrd> nestMessage;
    Row<IRewardItemData> rewardItemData;
};

} // namespace ostrel
