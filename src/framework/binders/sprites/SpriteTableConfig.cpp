/*
 * Registers the folder list of the sprite table for reflection.
 */
#include "framework/binders/sprites/SpriteTableConfig.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(SpriteTableConfig) {
    OSTREL_FIELDS(itemList);
}

} // namespace ostrel
