#pragma once

#include "gamedata/Enums.h"
#include "server/state/delta/TrackedRecord.h"

// What the player has opened and built up: enclosures, fog, recipes, the handbook, skills and advertisement slots.

namespace ostrel {

/// `Active` is the part that is collected next, and `Unlock` one whose reward can be claimed.
OSTREL_ENUM(HandbookState, None, Lock, Active, Unlock, Claimed);

/// How the feeding of one block of an enclosure stands. The times are ticks of a `DateTime`.
struct DisplayZoneBlockFeedData {
    int64_t curHuman = 0;
    NullableString recipeID;
    int64_t nextRefreshOrderTicks = 0;
    int64_t nextFoodDoneTicks = 0;

    /// No keeper, no order and nothing running.
    static DisplayZoneBlockFeedData Idle() { return {NoInstance, "", NoTime.Ticks(), NoTime.Ticks()}; }

    bool HasOrder() const { return !recipeID.empty(); }

    bool operator==(const DisplayZoneBlockFeedData&) const = default;
    OSTREL_STRUCT(curHuman, recipeID, nextRefreshOrderTicks, nextFoodDoneTicks, HasOrder)
};

// clang-format off

/// An enclosure, with the animal on show in each of its four blocks.
class DisplayZoneItem final : public TrackedRecord {
    OSTREL_RECORD(DisplayZoneItem,
        (NullableString, ItemID),
        (int, ExpandLevel),
        (int, Exp),
        (int64_t, FixHuman, NoInstance),
        (DateTime, NextFixDone, NoTime),
        (int64_t, BlockOneEntity, NoInstance),
        (int64_t, BlockTwoEntity, NoInstance),
        (int64_t, BlockThreeEntity, NoInstance),
        (int64_t, BlockFourEntity, NoInstance),
        (bool, CheckAllDisplayFlag), // All four blocks have been full at once.
        (DisplayZoneBlockFeedData, BlockOneFeedData, DisplayZoneBlockFeedData::Idle()),
        (DisplayZoneBlockFeedData, BlockTwoFeedData, DisplayZoneBlockFeedData::Idle()),
        (DisplayZoneBlockFeedData, BlockThreeFeedData, DisplayZoneBlockFeedData::Idle()),
        (DisplayZoneBlockFeedData, BlockFourFeedData, DisplayZoneBlockFeedData::Idle()))
};

class LockFogState final : public TrackedRecord {
    OSTREL_RECORD(LockFogState,
        (NullableString, ItemID),
        (bool, Unlock))
};

class RecipeState final : public TrackedRecord {
    OSTREL_RECORD(RecipeState,
        (NullableString, ItemID),
        (bool, Unlock),
        (int, Times)) // How often it has been cooked.
};

/// An entry of the handbook, or a part of one.
class HandbookItem final : public TrackedRecord {
    OSTREL_RECORD(HandbookItem,
        (NullableString, ItemID),
        (HandbookState, State),
        (NullableString, OwnerID),    // The entry that a part belongs to.
        (NullableString, PreviousID), // The part before it.
        (bool, TriggerFly))           // Its unlocking has been announced.
};

class HealthyTreeSkillState final : public TrackedRecord {
    OSTREL_RECORD(HealthyTreeSkillState,
        (NullableString, ItemID),
        (int, CurHealthyPoint))
};

class AdvertisementItemState final : public TrackedRecord {
    OSTREL_RECORD(AdvertisementItemState,
        (NullableString, ItemID),
        (int, ViewCount), // Today's.
        (int, TotalViewCount),
        (DateTime, StartTime), // Of the running countdown.
        (AdsItemState, ItemState),
        (DateTime, MissionRefreshTime),
        (AdMissionState, MissionState))
};

// clang-format on

} // namespace ostrel
