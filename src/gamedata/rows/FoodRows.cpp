/*
 * Registers the fields of recipes and foods under their members' names, so renaming a member also
 * renames its key; only `Description` gets its key separately.
 */
#include "gamedata/rows/FoodRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(RecipeData) {
    OSTREL_FIELDS(ItemType, RecipeFood, MissionValue);
}

OSTREL_REFLECT(FoodData) {
    OSTREL_FIELDS(ItemType, Name, IconName, FoodConsumes, Time, GetHealthy, Rewards, MissionValue);
    type.Field("Des", &Self::Description);
}

} // namespace ostrel
