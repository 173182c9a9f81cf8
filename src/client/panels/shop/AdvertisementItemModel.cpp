#include "client/panels/shop/AdvertisementItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(AdvertisementItemModel) {}

} // namespace ostrel
