/*
 * Registers the component's type for reflection, with no fields listed.
 */
#include "startup/GamePlayStateController.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(GamePlayStateController) {}

} // namespace ostrel
