/*
 * Turns a pointer click into `Clicked`, dropping repeat clicks when `singleClick` is set and any
 * click while unusable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(Button) {
    OSTREL_FIELDS(singleClick);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (!singleClick || event.clickCount <= 1) {
        Click();
    }
}

void Button::Click() {
    if (IsUsable()) {
        Clicked();
    }
}

} // namespace ostrel
