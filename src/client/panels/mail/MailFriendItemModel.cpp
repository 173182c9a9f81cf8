#include "client/panels/mail/MailFriendItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(MailFriendItemModel) {}

} // namespace ostrel
