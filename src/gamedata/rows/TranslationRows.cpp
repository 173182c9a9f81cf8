/*
 * Lists, for reflection, the single list of entries in each text container.
 */
#include "gamedata/rows/TranslationRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TranslationKeyContainer) {
    OSTREL_FIELDS(Keys);
}

OSTREL_REFLECT(TranslationValueContainer) {
    OSTREL_FIELDS(Values);
}

} // namespace ostrel
