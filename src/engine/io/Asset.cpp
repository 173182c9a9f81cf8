/*
 * Lets reflection read an asset's name but not set it.
 */
#include "engine/io/Asset.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(Asset) {
    OSTREL_READ_ONLY(Name);
}

} // namespace ostrel
