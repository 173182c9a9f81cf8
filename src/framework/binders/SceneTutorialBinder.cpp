/*
 * Registers the marker component for reflection, without fields or properties.
 */
#include "framework/binders/SceneTutorialBinder.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(SceneTutorialBinder) {}

} // namespace ostrel
