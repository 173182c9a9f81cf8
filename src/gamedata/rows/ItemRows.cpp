/*
 * Registers the fields that each counted item adds to its base row. `SpecialItemData` also lists
 * `ItemType`, which it has no constructor to set; the other reward rows pass a fixed type to their
 * base.
 */
#include "gamedata/rows/ItemRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(CurrencyItemData) {
    OSTREL_FIELDS(CurrencyType, Amount, IncomeUnit, Extra, TimeMachine);
}

OSTREL_REFLECT(ExpItemData) {}

OSTREL_REFLECT(SpecialItemData) {
    OSTREL_FIELDS(ItemType, ItemCategory, BagDescription, ExtraInfo);
}

OSTREL_REFLECT(FragmentItemData) {
    OSTREL_FIELDS(Catgory, MaxCount, CountFormat);
}

OSTREL_REFLECT(HeartItemData) {
    OSTREL_FIELDS(Amount, AddHeartType, GradientPrice, PackageType, HeartPrice);
}

OSTREL_REFLECT(AccelerateConsume) {
    OSTREL_FIELDS(Time, Currency, Consume);
}

} // namespace ostrel
