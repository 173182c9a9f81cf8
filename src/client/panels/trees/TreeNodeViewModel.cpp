/*
 * Gives the panel its reflection entry, with no members listed.
 */
#include "client/panels/trees/TreeNodeViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TreeNodeViewModel) {}

} // namespace ostrel
