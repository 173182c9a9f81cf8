#include "client/panels/shop/ShopViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(ShopViewModel) {}

} // namespace ostrel
