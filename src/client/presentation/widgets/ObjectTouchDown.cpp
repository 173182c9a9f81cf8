/*
 * Registers the component without fields, so `onTouchDown` is set from code.
 */
#include "client/presentation/widgets/ObjectTouchDown.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(ObjectTouchDown) {}

} // namespace ostrel
