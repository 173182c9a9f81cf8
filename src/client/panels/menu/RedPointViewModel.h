#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

OSTREL_ENUM(RedPointType, None = 0, DailyMission = 1, AchievementMission = 2, BattlePath = 4, UnlockMainComposition = 8,
            UnlockNewNpc = 16, UnlockNewFriend = 32, UnlockResourceComposition = 64, UnlockBoxComposition = 128,
            UnlockFoodMaterial = 256, UnlockActivityComposition = 512, UpgradeTreeNode = 1024, ClaimTreePoint = 2048,
            UnlockNewNutrition = 4096, DisplayZoneCanFeed = 8192);
OSTREL_FLAGS(RedPointType)

/// The badges: who has something to show, by kind.
class RedPointViewModel final : public PanelViewModel<RedPointViewModel> {
    OSTREL_OBJECT(RedPointViewModel, BindableObject)
public:
    // TODO(step K)
    void RegisterRedPoint(RedPointType /*type*/, const std::string& /*itemID*/, int /*value*/) {}
    void UnegisterRedPoint(RedPointType /*type*/, const std::string& /*itemID*/, int /*value*/) {}
};

} // namespace ostrel
