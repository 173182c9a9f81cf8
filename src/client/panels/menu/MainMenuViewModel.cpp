#include "client/panels/menu/MainMenuViewModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// TODO(step K)
OSTREL_REFLECT(MainMenuViewModel) {}

} // namespace ostrel
