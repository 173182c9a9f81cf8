#pragma once

#include "client/panels/rewards/RewardDetailModel.h"

namespace ostrel {

/// One reward of a new level, which may be a recipe.
class LevelUpRewardDetailModel final : public RewardDetailModel {
    OSTREL_OBJECT(LevelUpRewardDetailModel, RewardDetailModel)
public:
    LevelUpRewardDetailModel(const Row<IItemData>& item, int amount)
        : RewardDetailModel(item, amount), recipe(item->ItemType == ItemType::Recipe) {}

    bool Recipe() const { return recipe; }

private:
    bool recipe;
};

} // namespace ostrel
