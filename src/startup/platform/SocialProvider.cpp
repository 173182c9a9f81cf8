/*
 * Registers SocialController with the reflection system; its body is empty because the component
 * reflects no fields.
 */
#include "startup/platform/SocialProvider.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(SocialController) {}

} // namespace ostrel
