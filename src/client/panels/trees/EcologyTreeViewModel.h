#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/panels/rewards/LevelUpRewardDetailModel.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/Rewards.h"

namespace ostrel {

/// The box that celebrates a new level. It waits for a quiet moment, and then shows the latest level alone.
class EcologyTreeViewModel final : public PanelViewModel<EcologyTreeViewModel> {
    OSTREL_OBJECT(EcologyTreeViewModel, BindableObject)
public:
    using Rewards = ObservableList<Ref<LevelUpRewardDetailModel>>;

    void Release() override;

    /// Call once the player's record holds all that the level brought.
    void LoadCurrentLevelReward();
    /// Opens the box if one waits.
    bool CheckLevelUpMessageBox();

    int Level() const;
    /// All but the hearts.
    const Ref<Rewards>& NormalRewards() const { return normalRewards; }
    bool NormalRewardsEmpty() const { return normalRewards->IsEmpty(); }
    int PreHeartCap() const { return preHeartCap; }
    int CurHeartCap() const;

    void ExitCommand();

private:
    void AddReward(const SimpleReward& reward);

    Ref<Rewards> normalRewards = New<Rewards>();
    int preHeartCap = 0;
    bool pendingReward = false;
};

} // namespace ostrel
