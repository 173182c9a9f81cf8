#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/ItemData.h"

namespace ostrel {

/// One row of a list of what may be won: the contents of a box, the rewards of a level.
class RewardDetailModel : public BindableObject {
    OSTREL_OBJECT(RewardDetailModel, BindableObject)
public:
    explicit RewardDetailModel(Row<IRewardItemData> data, int amount = 0) : nestData(std::move(data)), amount(amount) {}
    /// An item that cannot be shown as a reward has no picture and no name.
    explicit RewardDetailModel(const Row<IItemData>& item, int amount = 0)
        : RewardDetailModel(Cast<IRewardItemData>(item), amount) {}

    std::string IconName() const { return nestData ? nestData->IconName : ""; }
    std::string ItemName() const;
    int Amount() const { return amount; }
    std::string AmountDesc() const { return std::to_string(amount); }

private:
    Row<IRewardItemData> nestData;
    int amount;
};

} // namespace ostrel
