#include "client/panels/missions/DialogueViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(DialogueViewModel) {}

} // namespace ostrel
