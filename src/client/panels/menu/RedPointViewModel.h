#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

OSTREL_ENUM(RedPointType, None = 0, DailyMission = 1, AchievementMission = 2, BattlePath = 4, UnlockMainComposition = 8,
            UnlockNewNpc = 16, UnlockNewFriend = 32, UnlockResourceComposition = 64, UnlockBoxComposition = 128,
            UnlockFoodMaterial = 256, UnlockActivityComposition = 512, UpgradeTreeNode = 1024, ClaimTreePoint = 2048,
            UnlockNewNutrition = 4096, DisplayZoneCanFeed = 8192);
OSTREL_FLAGS(RedPointType)

/// The badges: who has something to show, by kind. A point stays until its owner takes it back.
class RedPointViewModel final : public PanelViewModel<RedPointViewModel> {
    OSTREL_OBJECT(RedPointViewModel, BindableObject)
public:
    /// A point is known by its kind and its ID alone. Adding one twice, or removing an absent one, does nothing.
    void RegisterRedPoint(RedPointType pointType, const std::string& itemID, int value);
    void UnegisterRedPoint(RedPointType pointType, const std::string& itemID, int value);
    /// Adds or removes a point of value 1; does nothing outside the game scene.
    static void Show(RedPointType pointType, const std::string& itemID, bool shown);

    /// Of exactly one kind: a combination of bits has no points.
    int GetRedPointNumber(RedPointType pointType) const;
    bool CheckContainsTarget(RedPointType pointType, const List<std::string>& targets) const;

    /// The kinds that have a point. It is announced at every change of a count too.
    RedPointType PointValue() const { return pointValue; }

private:
    struct PointInfo {
        bool operator==(const PointInfo& other) const { return PointType == other.PointType && ID == other.ID; }

        RedPointType PointType = RedPointType::None;
        std::string ID;
        int Value = 0;
    };

    Dictionary<RedPointType, List<PointInfo>> pointIDContainer;
    RedPointType pointValue = RedPointType::None;
};

} // namespace ostrel
