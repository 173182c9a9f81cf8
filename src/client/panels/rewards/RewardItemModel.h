#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/Rewards.h"

namespace ostrel {

/// One line of a reward.
class RewardItemModel final : public BindableObject {
    OSTREL_OBJECT(RewardItemModel, BindableObject)
public:
    explicit RewardItemModel(Reward reward) : nestData(std::move(reward)) {}

    const Reward& NestData() const { return nestData; }
    int IntAmount() const { return nestData.Amount; }
    const std::string& DetailIconName() const { return detailIconName; }
    void SetDetailIconName(std::string value) { SetProperty(detailIconName, std::move(value), "DetailIconName"); }

private:
    Reward nestData;
    std::string detailIconName;
};

} // namespace ostrel
