/*
 * Opens a message box about one dish and hands the caller's callback the result with which the box
 * was left. The dish is held through a weak reference, so this model does not keep it alive, and
 * the callback serves for one closing only.
 */
#include "client/zoo/FindCropViewModel.h"

#include "client/panels/kitchen/RecipeItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(FindCropViewModel) {
    OSTREL_READ_ONLY(CurRecipeItemModel);
}

void FindCropViewModel::Release() {
    curRecipeItemModel = nullptr;
    resultCallback = {};
}

// The dish and the callback are stored before the box opens, so both are in place however soon it
// closes.
void FindCropViewModel::Open(const Ref<RecipeItemModel>& recipe, MessageBoxArgs::ResultCallback result) {
    SetCurRecipeItemModel(recipe);
    resultCallback = std::move(result);
    MessageBoxManager::Instance()->Open(MainMenuStateName::FindCropMessageBox,
                                        {.onlyYesButton = true, .resultCallback = {this, &Self::OnClosed}});
}

void FindCropViewModel::SetCurRecipeItemModel(const Ref<RecipeItemModel>& value) {
    if (curRecipeItemModel.Get() == value.Get()) {
        return;
    }
    curRecipeItemModel = value;
    NotifyPropertyChanged("CurRecipeItemModel");
}

void FindCropViewModel::OnClosed(MessageBoxResult result) {
    // Copied first: the callback may open the box again.
    const MessageBoxArgs::ResultCallback callback = std::exchange(resultCallback, {});
    if (callback) {
        callback(result);
    }
}

} // namespace ostrel
