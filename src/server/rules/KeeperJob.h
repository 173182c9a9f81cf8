#pragma once

#include "server/link/Messages.h"
#include "server/rules/AnalyticsEnums.h"
#include "server/rules/common/MapEntity.h"
#include "server/rules/common/RecordField.h"

// The nine kinds of work that a keeper does on a map item. Starting, resuming, hurrying, stopping and releasing are
// the same for all of them, and are in Keepers.cpp; only what differs is here.

namespace ostrel {

class Inventory;
class LocalServerService;

/// What the next job on a target takes.
struct JobTerms {
    int seconds = 0;
    /// Work that is free does not touch the hearts at all.
    std::optional<int> hearts;
    AnalyticsResReason reason = AnalyticsResReason::None;
    /// Some spending is reported a second time, under a reason of its own.
    AnalyticsResReason secondReason = AnalyticsResReason::None;
};

/// One kind of work on one target.
class KeeperJob : public Object {
public:
    virtual int64_t KeeperID() const = 0;
    virtual void SetKeeperID(int64_t instanceID) = 0;
    virtual DateTime DueTime() const = 0;
    virtual void SetDueTime(DateTime value) = 0;

    /// Refuses when the target has no such work to offer now.
    virtual JobTerms Terms() const = 0;
    virtual void OnStarted() {}
    virtual void OnStopped() {}
    /// The keeper has been released by now.
    virtual void OnFinished(LocalServerService&) {}

    MapEntity target;
};

struct JobKind {
    struct Traits {
        bool canBeStopped = false;
        /// Its end can advance a mission, so the state is pushed too.
        bool changesState = false;
        /// Whether it is resumed only while its target is still pinned down.
        bool needsStaticTarget = true;
    };

    HumanTaskType type;
    /// Where a keeper's record names the target.
    RecordField<HumanTileMapItem, int64_t> assignment;
    /// Every item that has the kind's record.
    std::function<List<int64_t>(const Inventory&)> targets;
    /// Refuses a target that lacks that record or its rows.
    std::function<Ref<KeeperJob>(const Inventory&, const MapEntity&)> open;
    Traits traits;
};

const List<JobKind>& JobKinds();
/// Null for work that is not done on a map item.
const JobKind* FindJobKind(HumanTaskType type);

/// The row of a building of that category; anything else is refused.
Row<LandscapeBuildItemData> RequireLandscapeRow(const std::string& itemID);
Row<NutritionRoomItemData> RequireNutritionRoomRow(const std::string& itemID);

/// The rows of what is in a room's slots, leaving out those that are gone.
List<Row<NutritionTileMapItemData>> NutritionsOf(const NutritionRoomTileMapItem& room);
int CollectionsOf(const List<Row<NutritionTileMapItemData>>& nutritions);

} // namespace ostrel
