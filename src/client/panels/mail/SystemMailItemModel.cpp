#include "client/panels/mail/SystemMailItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(SystemMailItemModel) {}

} // namespace ostrel
