/*
 * Lets rules treat the four blocks of an enclosure alike, although records and rows keep separate
 * fields for each. A block number picks an entry in a table of member pointers, and reads and
 * writes go through that entry. Blocks hold no state of their own beyond the number: copies made
 * from one DisplayZone share its record, so a change through one shows in the others. That is also
 * why the setters can be const.
 */
#include "server/rules/ZoneBlock.h"

#include "server/rules/common/DueTime.h"
#include "server/rules/common/RecordField.h"

namespace ostrel {

namespace {

struct BlockFields {
    RecordField<DisplayZoneItem, int64_t> entity;
    RecordField<DisplayZoneItem, DisplayZoneBlockFeedData> feedData;
    List<StringIntData> ZooMapDisplayZoneItemData::*animals;
    int ZooMapDisplayZoneItemData::*orderInterval;
    int ZooMapDisplayZoneItemData::*touristAmount;
    List<std::string> ZooMapDisplayZoneItemData::*tourists;
};

// Pastes the block's name into its field names: BlockOne gives BlockOneEntity, SetBlockOneEntity
// and BlockOneEntitys. A new field must follow this naming for all four blocks, in the order of
// BlockFields.
#define OSTREL_BLOCK(Block)                                                                                            \
    BlockFields {                                                                                                      \
        OSTREL_FIELD_OF(DisplayZoneItem, Block##Entity), OSTREL_FIELD_OF(DisplayZoneItem, Block##FeedData),            \
            &ZooMapDisplayZoneItemData::Block##Entitys, &ZooMapDisplayZoneItemData::Block##OrderInterval,              \
            &ZooMapDisplayZoneItemData::Block##TouristAmount, &ZooMapDisplayZoneItemData::Block##Tourist               \
    }

// The order is the block number: the first entry serves block 1 and the last block 4.
constexpr std::array blockFields = {OSTREL_BLOCK(BlockOne), OSTREL_BLOCK(BlockTwo), OSTREL_BLOCK(BlockThree),
                                    OSTREL_BLOCK(BlockFour)};

const BlockFields& FieldsOf(int number) {
    // Numbers start at 1 and the array at 0, so block 4 reads index 3. A number outside 1 to 4
    // makes at() throw.
    return blockFields.at(number - 1);
}

} // namespace

ZoneBlock DisplayZone::Block(int64_t number) const {
    // Tested on the full 64 bits, before the cast to int could cut a large number down to a valid
    // one.
    if (!HasBlock(number)) {
        throw ArgumentError("An enclosure has the blocks 1 to 4");
    }
    return {*this, static_cast<int>(number)};
}

List<ZoneBlock> DisplayZone::Blocks() const {
    return {Block(1), Block(2), Block(3), Block(4)};
}

int64_t ZoneBlock::Entity() const {
    return FieldsOf(number).entity.Get(*zone.record);
}

void ZoneBlock::SetEntity(int64_t instanceID) const {
    FieldsOf(number).entity.Set(*zone.record, instanceID);
}

// Gives a copy. Changing it does nothing to the record until it is passed to SetFeedData.
DisplayZoneBlockFeedData ZoneBlock::FeedData() const {
    return FieldsOf(number).feedData.Get(*zone.record);
}

void ZoneBlock::SetFeedData(DisplayZoneBlockFeedData value) const {
    FieldsOf(number).feedData.Set(*zone.record, std::move(value));
}

// Reads the whole feed data, changes one field and writes it back, so the keeper and the times
// survive.
void ZoneBlock::SetOrder(const std::string& recipeID) const {
    DisplayZoneBlockFeedData feed = FeedData();
    feed.recipeID = recipeID;
    SetFeedData(feed);
}

// Leaves the keeper and the food time alone; only the recipe and the next order time change.
void ZoneBlock::ClearOrder(DateTime nextOrderTime) const {
    DisplayZoneBlockFeedData feed = FeedData();
    feed.recipeID = "";
    feed.nextRefreshOrderTicks = nextOrderTime.Ticks();
    SetFeedData(feed);
}

void ZoneBlock::AwaitNextOrder() const {
    // The interval is in seconds: 300 makes the next order due five minutes from now. The row is
    // read only for an occupied block, so an empty one needs no row.
    ClearOrder(HasEntity() ? SecondsFromNow(*zone.row.*FieldsOf(number).orderInterval) : NoTime);
}

// Keeper and done time are written together, so the record never holds one without the other's
// update.
void ZoneBlock::SetFeeding(int64_t keeperID, DateTime doneTime) const {
    DisplayZoneBlockFeedData feed = FeedData();
    feed.curHuman = keeperID;
    feed.nextFoodDoneTicks = doneTime.Ticks();
    SetFeedData(feed);
}

const List<StringIntData>& ZoneBlock::Animals() const {
    // The row is dereferenced first and the member pointer applied to it, so the row must not be
    // null here or in the two methods below.
    return *zone.row.*FieldsOf(number).animals;
}

int ZoneBlock::TouristCount() const {
    return *zone.row.*FieldsOf(number).touristAmount;
}

const List<std::string>& ZoneBlock::Tourists() const {
    return *zone.row.*FieldsOf(number).tourists;
}

const StringIntData* ZoneBlock::FindAnimal(std::string_view itemID) const {
    return FindEntry(Animals(), itemID);
}

// The pointer leads into the given list, so it is good only while that list lives and is not
// changed.
const StringIntData* FindEntry(const List<StringIntData>& entries, std::string_view itemID) {
    const auto found = std::ranges::find(entries, itemID, &StringIntData::S);
    return found != entries.end() ? &*found : nullptr;
}

} // namespace ostrel
