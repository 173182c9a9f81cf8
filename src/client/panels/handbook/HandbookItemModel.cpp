#include "client/panels/handbook/HandbookItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(HandbookItemModel) {}

} // namespace ostrel
