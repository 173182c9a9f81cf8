#pragma once

#include "gamedata/Coordinates.h"
#include "gamedata/Enums.h"
#include "server/state/delta/TrackedRecord.h"

// What stands on the map. Every placed item has a `TileMapItem`; one with a state of its own also has the record of
// its kind, under the same instance ID. A `RewardsPool` is the IDs of `PoolReawrd` records joined by "_".

namespace ostrel {

struct StringIntStruct {
    NullableString stringValue;
    int intValue = 0;

    bool operator==(const StringIntStruct&) const = default;
    OSTREL_STRUCT(stringValue, intValue)
};

/// The block of an enclosure that a keeper is feeding.
struct HumanFeedData {
    NullableString feedDispalyZone;
    int block = 0;

    bool operator==(const HumanFeedData&) const = default;
    OSTREL_STRUCT(feedDispalyZone, block)
};

// clang-format off

class TileMapItem final : public TrackedRecord {
    OSTREL_RECORD(TileMapItem,
        (NullableString, ItemID),
        (int64_t, InstanceID),
        (NullableString, MapID),
        (bool, IsStatic),               // It cannot be moved: an obstacle, or a keeper is at work on it.
        (StringIntStruct, DisplayData), // The enclosure and the block where it is on show.
        (Vec2PosInt, TilePos),
        (TileCreateType, CreateType))
};

class PollutionTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(PollutionTileMapItem,
        (int64_t, InstanceID),
        (int64_t, CleanHuman, NoInstance),
        (int, RemainClean), // One is taken when a cleaning starts, and given back when it is stopped.
        (DateTime, NextDoneTime, NoTime))
};

class MaintainTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(MaintainTileMapItem,
        (int64_t, InstanceID),
        (int64_t, MaintainHuman, NoInstance),
        (DateTime, MaintainDoneTime, NoTime))
};

class BoxTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(BoxTileMapItem,
        (int64_t, InstanceID))
};

class CollectTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(CollectTileMapItem,
        (int64_t, InstanceID),
        (int64_t, CollectHuman, NoInstance),
        (int, RemainCollect),
        (DateTime, NextCollectDone, NoTime),
        (NullableString, RewardsPool))
};

class CollectFixTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(CollectFixTileMapItem,
        (int64_t, InstanceID),
        (int, Exp),
        (int64_t, CollectHuman, NoInstance),
        (int64_t, FixHuman, NoInstance),
        (int, RemainCollect),
        (DateTime, NextCollectDone, NoTime),
        (DateTime, NextFixDone, NoTime),
        (NullableString, RewardsPool))
};

class PanTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(PanTileMapItem,
        (int64_t, InstanceID),
        (NullableString, RecipeID),
        (DateTime, NextDoneTime, NoTime))
};

class CropTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(CropTileMapItem,
        (int64_t, InstanceID),
        (int64_t, UprootHuman, NoInstance),
        (int, RemainReap),
        (DateTime, NextReap), // A new crop is ripe.
        (DateTime, NextUproot, NoTime),
        (NullableString, RewardsPool))
};

/// A keeper. Each kind of work has a slot that names the item being worked on.
class HumanTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(HumanTileMapItem,
        (int64_t, InstanceID),
        (bool, OnPath),
        (Vec3Pos, RealPos),
        (int64_t, MaintainInstanceID, NoInstance),
        (int64_t, UprootInstanceID, NoInstance),
        (int64_t, Collect1InstanceID, NoInstance), // A collectable.
        (int64_t, Collect2InstanceID, NoInstance), // A collect-and-fix site.
        (int64_t, Collect3InstanceID, NoInstance), // A landscape building.
        (int64_t, Collect4InstanceID, NoInstance), // A nutrition room.
        (int64_t, FixInstanceID, NoInstance),
        (int64_t, CleanInstanceID, NoInstance),
        (int64_t, CombineAllInstanceID, NoInstance),
        (NullableString, FixDisplayZoneItemID, ""),
        (HumanFeedData, HumanFeed))
};

class LandscapeBuildTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(LandscapeBuildTileMapItem,
        (int64_t, InstanceID),
        (int, Exp),
        (int, CombineCount), // Pieces gathered towards assembling it.
        (int64_t, CombineAllHuman, NoInstance),
        (int64_t, CollectHuman, NoInstance),
        (int, RemainCollect),
        (DateTime, CombineDoneTime, NoTime),
        (DateTime, NextCollectDone, NoTime),
        (DateTime, NextIntervalDone), // The end of the pause between collections.
        (NullableString, RewardsPool))
};

class AnteroomTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(AnteroomTileMapItem,
        (int64_t, InstanceID),
        (int, RemainCount), // Visits left today.
        (DateTime, NextVisit, NoTime))
};

class NutritionRoomTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(NutritionRoomTileMapItem,
        (int64_t, InstanceID),
        (NullableString, NutritionOne),
        (NullableString, NutritionTwo),
        (NullableString, NutritionThree),
        (int64_t, CollectHuman, NoInstance),
        (DateTime, NextCollectDone, NoTime),
        (int, RemainCollect),
        (NullableString, RewardsPool))
};

class AnimalTileMapItem final : public TrackedRecord {
    OSTREL_RECORD(AnimalTileMapItem,
        (int64_t, InstanceID),
        (NullableString, FeedFood))
};

/// A bubble that floats over the map with items inside.
class TileMapBubbleItem final : public TrackedRecord {
    OSTREL_RECORD(TileMapBubbleItem,
        (int64_t, InstanceID),
        (NullableString, TileID), // The item that it shows: the first of `TileIDs`.
        (NullableString, MapID),
        (bool, FixedTilePos),     // It is tied to `TilePos`; a free one floats at `PosX`, `PosY`.
        (Vec2PosInt, TilePos),
        (float, PosX),
        (float, PosY))

public:
    /// The items inside. Changing them notifies nobody, and the client learns which they are but not their order.
    List<std::string>& TileIDs() { return tileIDs; }
    const List<std::string>& TileIDs() const { return tileIDs; }
    void SetTileIDs(List<std::string> value) { tileIDs = std::move(value); }

    bool HasUnsentChanges() const override;
    void MarkUnsent() override;

private:
    bool MayKeepWrittenText() const override { return false; }
    void SerializeParts(BitBuffer& buffer) override;
    void DeserializeParts(BitBuffer& buffer) override;
    static void DescribeParts(TypeBuilder<Self>& type);

    List<std::string> tileIDs;
    List<std::string> sentTileIDs;
};

class FragmentItem final : public TrackedRecord {
    OSTREL_RECORD(FragmentItem,
        (NullableString, ItemID),
        (int, Count),
        (bool, IsNew),
        (bool, UnlockEffect)) // The effect is still to be played.
};

/// A reward that waits to be handed out.
class PoolReawrd final : public TrackedRecord {
    OSTREL_RECORD(PoolReawrd,
        (int64_t, InstanceID),
        (ItemType, RewardType),
        (NullableString, ReawardID),
        (int, Amount))
};

// clang-format on

} // namespace ostrel
