#include "client/panels/mail/MailViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(MailViewModel) {}

} // namespace ostrel
