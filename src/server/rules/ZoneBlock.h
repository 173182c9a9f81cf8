#pragma once

#include "gamedata/rows/MapLayoutRows.h"
#include "server/state/records/ProgressRecords.h"

namespace ostrel {

class ZoneBlock;

/// An enclosure: its record and its row.
struct DisplayZone {
    static constexpr int BlockCount = 4;

    static bool HasBlock(int64_t number) { return number >= 1 && number <= BlockCount; }
    /// Throws for a number that is not 1 to 4.
    ZoneBlock Block(int64_t number) const;
    List<ZoneBlock> Blocks() const;

    Ref<DisplayZoneItem> record;
    /// Null when the tables have lost the enclosure.
    Row<ZooMapDisplayZoneItemData> row;
};

/// One of an enclosure's four blocks. Records and rows have a field for each; this picks the right one.
class ZoneBlock {
public:
    ZoneBlock(DisplayZone zone, int number) : zone(std::move(zone)), number(number) {}

    int Number() const { return number; }
    const std::string& ZoneID() const { return zone.record->ItemID(); }
    /// Its key among the order tasks.
    std::string Key() const { return ZoneID() + std::to_string(number); }

    /// The instance ID of the animal on show.
    int64_t Entity() const;
    void SetEntity(int64_t instanceID) const;
    bool HasEntity() const { return Entity() > 0; }

    DisplayZoneBlockFeedData FeedData() const;
    void SetFeedData(DisplayZoneBlockFeedData value) const;
    DateTime NextOrderTime() const { return DateTime(FeedData().nextRefreshOrderTicks, DateTimeKind::Utc); }
    DateTime FoodDoneTime() const { return DateTime(FeedData().nextFoodDoneTicks, DateTimeKind::Utc); }
    void SetOrder(const std::string& recipeID) const;
    void ClearOrder(DateTime nextOrderTime) const;
    /// Clears the order. The next is due after the block's interval, or never when it is empty.
    void AwaitNextOrder() const;
    void SetFeeding(int64_t keeperID, DateTime doneTime) const;

    /// The animals that it takes, with the gold that each adds to a visit. The last one completes it.
    const List<StringIntData>& Animals() const;
    /// The tourists that it draws to each visit, and the rows that they are drawn from.
    int TouristCount() const;
    const List<std::string>& Tourists() const;
    /// Null for an animal that it does not take.
    const StringIntData* FindAnimal(std::string_view itemID) const;

private:
    DisplayZone zone;
    int number;
};

/// The first entry for the item, or null.
const StringIntData* FindEntry(const List<StringIntData>& entries, std::string_view itemID);

} // namespace ostrel
