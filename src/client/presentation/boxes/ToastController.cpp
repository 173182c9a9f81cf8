#include "client/presentation/boxes/ToastController.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/world/InfoBubble.h"
#include "engine/core/Reflect.h"
#include "engine/ui/LayoutRect.h"
#include "framework/binding/BindingManager.h"

namespace ostrel {

namespace {

Rect OnScreen(const LayoutRect& rect) {
    const Rect local = rect.LocalRect();
    return Rect{rect.LocalToScreen(local.min), rect.LocalToScreen(local.min)}.Including(rect.LocalToScreen(local.max));
}

} // namespace

OSTREL_REFLECT(ToastItemModel) {
    OSTREL_READ_WRITE(ItemText, ItemIcon);
}

OSTREL_REFLECT(ToastController) {
    OSTREL_FIELDS(duration, list, clearAt);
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
    PlaceList();
}

void ToastController::PlaceList() {
    const Ref<LayoutRect> column = list;
    if (!column) {
        return;
    }
    if (!listAt) {
        listAt = column->AnchoredPosition();
    }
    // Where the shown toasts would be at the column's own place, on the screen.
    std::optional<Rect> toasts;
    for (const Ref<SceneObject>& child : column->Node().Children()) {
        if (child->IsActiveInHierarchy()) {
            const Rect bounds = OnScreen(LayoutRect::Of(*child));
            toasts = toasts ? toasts->Including(bounds.min).Including(bounds.max) : bounds;
        }
    }
    bool raise = false;
    if (toasts) {
        const Vector2 shift = column->LocalToScreen(*listAt - column->AnchoredPosition()) - column->LocalToScreen({});
        raise = CoverATitle({toasts->min + shift, toasts->max + shift});
    }
    column->SetAnchoredPosition(raise ? clearAt : *listAt);
}

bool ToastController::CoverATitle(const Rect& toasts) const {
    List<Ref<SceneObject>> titles = InfoBubble::OpenTitles();
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    const Ref<MessageBoxItem> box = boxes ? boxes->GetMessageBoxItem(boxes->CurrentOpenMSG()) : nullptr;
    if (const Ref<SceneObject> panel = box ? box->panel.Get() : nullptr) {
        if (const Ref<SceneObject> title = panel->FindChild("Frame/Title")) {
            titles.Add(title);
        }
    }
    return titles.Any([&](const Ref<SceneObject>& title) {
        return title->IsActiveInHierarchy() && OnScreen(LayoutRect::Of(*title)).Overlaps(toasts);
    });
}

} // namespace ostrel
