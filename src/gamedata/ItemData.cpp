/*
 * Registers the fields of the item rows for reflection, writes an item reference as text, and
 * draws a value between a range's bounds from the application's random number generator.
 */
#include "gamedata/ItemData.h"

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ItemRow) {
    OSTREL_FIELDS(ItemID);
    OSTREL_READ_ONLY(ItemType, ItemID);
}

OSTREL_REFLECT(RewardItemRow) {
    OSTREL_FIELDS(Name, IconName, Description);
    OSTREL_READ_ONLY(Name, IconName, Description);
}

std::string ItemReferenceData::ToString() const {
    return Format("[ItemReferenceData: ItemType={0}, ItemID={1}]", ItemType, ItemID);
}

float Range::Draw() const {
    return App().Rng().Range(Min, Max);
}

} // namespace ostrel
