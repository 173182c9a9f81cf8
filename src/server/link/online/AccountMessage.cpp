/*
 * Holds the out-of-line part of the record that AccountMessage.h declares.
 */
#include "server/link/online/AccountMessage.h"

#include "server/state/delta/RecordCodec.h"

namespace ostrel {

OSTREL_DEFINE_RECORD(AccountMessage)

} // namespace ostrel
