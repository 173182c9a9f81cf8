#include "client/zoo/FeedViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step J)
OSTREL_REFLECT(FeedViewModel) {}

} // namespace ostrel
