#include "client/presentation/boxes/ToastController.h"

#include "engine/core/Reflect.h"
#include "framework/binding/BindingManager.h"

namespace ostrel {

OSTREL_REFLECT(ToastItemModel) {
    OSTREL_READ_WRITE(ItemText, ItemIcon);
}

OSTREL_REFLECT(ToastController) {
    OSTREL_FIELDS(duration);
    OSTREL_READ_ONLY(ItemList);
    OSTREL_READ_WRITE(EnableMergeHint, MergeHintText);
}

void ToastController::OnStart() {
    BindUtility::AddSource(this, BindingName);
}

void ToastController::OnDestroy() {
    BindUtility::RemoveSource(this);
    itemList->Clear();
}

void ToastController::Show(const std::string& text, float lifetime) {
    if (text.empty() || lifetime <= 0) {
        return;
    }
    if (itemList->Count() >= MaxToastCount) {
        itemList->RemoveAt(0);
    }
    itemList->Add(New<ToastItemModel>(text, lifetime));
}

void ToastController::ShowOnce(const std::string& text) {
    for (const Ref<ToastItemModel>& toast : *itemList) {
        if (toast->ItemText() == text) {
            return;
        }
    }
    Show(text);
}

void ToastController::OnUpdate() {
    for (const Ref<ToastItemModel>& toast : *itemList) {
        toast->timer -= App().Time().UnscaledDelta();
        if (toast->timer < 0) {
            pendingItemList.Add(toast);
        }
    }
    for (const Ref<ToastItemModel>& toast : pendingItemList) {
        itemList->Remove(toast);
    }
    pendingItemList.Clear();
}

} // namespace ostrel
