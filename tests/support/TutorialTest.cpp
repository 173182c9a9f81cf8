/*
 * Gives the probe component its reflection entry, with an empty body.
 */
#include "support/TutorialTest.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TutorialProbe) {}

} // namespace ostrel
