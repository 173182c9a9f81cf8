/*
 * Turns a double tap on a tab into one step to the next waiting entry, finding the panel at the
 * first such tap and holding it weakly.
 */
#include "client/panels/handbook/HandbookDoubleClick.h"

#include "client/panels/handbook/HandbookViewModel.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(HandbookDoubleClick) {
    OSTREL_FIELDS(category);
}

void HandbookDoubleClick::OnPointerClick(PointerEvent& event) {
    if (event.clickCount != 2) {
        return;
    }
    if (!handbook) {
        handbook = HandbookViewModel::Instance();
    }
    if (const Ref<HandbookViewModel> panel = handbook) {
        panel->FocusNextUnlockItem(category);
    }
}

} // namespace ostrel
