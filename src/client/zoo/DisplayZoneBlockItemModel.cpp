#include "client/zoo/DisplayZoneBlockItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(DisplayZoneBlockItemModel) {}

} // namespace ostrel
