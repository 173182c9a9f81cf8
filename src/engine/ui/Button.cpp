#include "engine/ui/Button.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(Button) {}

void Button::Click() {
    if (IsUsable()) {
        Clicked();
    }
}

} // namespace ostrel
