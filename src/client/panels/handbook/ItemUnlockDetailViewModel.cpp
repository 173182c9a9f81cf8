/*
 * Opens and closes the box that shows one item's detail. PopupItemDetail checks the screen, the
 * open boxes and the running event, then hands over to PopItemDetailSimple, which checks the
 * tutorial alone; a direct call to the latter therefore skips the first three checks. The item is
 * stored before the box opens.
 */
#include "client/panels/handbook/ItemUnlockDetailViewModel.h"

#include "client/panels/events/GamePlayController.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

OSTREL_REFLECT(ItemUnlockDetailViewModel) {
    OSTREL_READ_ONLY(ItemDetail);
    OSTREL_COMMANDS(ExitCommand);
}

bool ItemUnlockDetailViewModel::PopupItemDetail(const Weak<IItemDetail>& item) {
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    if (!screens || screens->GetPeekStateName() != ScreenStates::MainMenu || MessageBoxManager::IsAnyOpen()) {
        return false;
    }
    if (const Ref<GamePlayController> events = GamePlayController::Instance(); events && events->IsDoingEvent()) {
        return false;
    }
    return PopItemDetailSimple(item);
}

bool ItemUnlockDetailViewModel::PopItemDetailSimple(const Weak<IItemDetail>& item) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->IsTutorialIdle()) {
        return false;
    }
    SetProperty(itemDetail, item, "ItemDetail");
    MessageBoxManager::Instance()->Open(ScreenStates::UnlockDetailMessageBox);
    return true;
}

// The item is held weakly and may be gone by now, so it is told to exit only if it still exists.
// The property is cleared and the current box closed either way.
void ItemUnlockDetailViewModel::CloseDetail() {
    if (const Ref<IItemDetail> item = itemDetail) {
        item->ExitDetail();
    }
    SetProperty(itemDetail, Weak<IItemDetail>(), "ItemDetail");
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

} // namespace ostrel
