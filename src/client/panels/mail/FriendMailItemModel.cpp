#include "client/panels/mail/FriendMailItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(FriendMailItemModel) {}

} // namespace ostrel
