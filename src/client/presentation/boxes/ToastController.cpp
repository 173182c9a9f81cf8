/*
 * Keeps a short list of timed toasts for the bound view and moves their column away from what the
 * player is reading. Show adds to the list; OnUpdate ages the toasts, drops those that ran out and
 * then places the column. Placement compares screen rectangles but moves the column in its
 * parent's units, with OnScreenBy converting between the two. ToastsStandClear adds its object to
 * the readings while enabled.
 */
#include "client/presentation/boxes/ToastController.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/world/InfoBubble.h"
#include "engine/core/Reflect.h"
#include "engine/ui/LayoutRect.h"
#include "framework/binding/BindingManager.h"

namespace ostrel {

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
    // Makes room before adding, so the count stays within MaxToastCount: with three showing, the
    // oldest at index 0 goes and the new one becomes the third.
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

// Expired toasts are gathered first and removed afterwards, because removing them inside the loop
// would change the list being walked.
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
    // The column's own place is taken once, before the first move; read later, it could be a place
    // chosen by ClearPlace.
    if (!listAt) {
        listAt = column->AnchoredPosition();
    }
    // Where the shown toasts would be at the column's own place, on the screen.
    std::optional<Rect> toasts;
    for (const Ref<SceneObject>& child : column->Node().Children()) {
        if (child->IsActiveInHierarchy()) {
            const Rect bounds = LayoutRect::Of(*child).ScreenBounds();
            toasts = toasts ? toasts->Including(bounds.min).Including(bounds.max) : bounds;
        }
    }
    // The bounds were measured where the column stands now, so they are shifted back to its own
    // place. Judging from the current place would make the column jump to and fro, as it covers
    // nothing once moved away. With no toast showing, the column stays put.
    if (toasts) {
        const Vector2 shift = OnScreenBy(*listAt - column->AnchoredPosition());
        column->SetAnchoredPosition(ClearPlace({toasts->min + shift, toasts->max + shift}));
    }
}

// Tries the own place, then clearAt, then a spot below both obstacles. Needs list and listAt to be
// set, which PlaceList sees to.
Vector2 ToastController::ClearPlace(const Rect& home) const {
    const std::optional<Rect> coveredAtHome = ReadingUnder(home);
    if (!coveredAtHome) {
        return *listAt;
    }
    const Vector2 raise = OnScreenBy(clearAt - *listAt);
    const std::optional<Rect> coveredRaised = ReadingUnder({home.min + raise, home.max + raise});
    if (!coveredRaised) {
        return clearAt;
    }
    constexpr float gap = 8;
    // Screen y grows upwards here, so min.y is a lower edge. If the obstacles end at 600 and 500,
    // the toasts' top must come to 492; from a top at 700 with 2 screen units to one of the
    // column's, the column moves by -104.
    const float below = std::min(coveredAtHome->min.y, coveredRaised->min.y) - gap;
    const float unit = OnScreenBy({0, 1}).y;
    return *listAt + Vector2{0, (below - home.max.y) / unit};
}

// Joins the areas that overlap the toasts into one rectangle. Hidden objects do not count, even if
// still registered.
std::optional<Rect> ToastController::ReadingUnder(const Rect& toasts) const {
    List<Ref<SceneObject>> read = InfoBubble::OpenTitles();
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    const Ref<MessageBoxItem> box = boxes ? boxes->GetMessageBoxItem(boxes->CurrentOpenMSG()) : nullptr;
    if (const Ref<SceneObject> panel = box ? box->panel.Get() : nullptr) {
        if (const Ref<SceneObject> title = panel->FindChild("Frame/Title")) {
            read.Add(title);
        }
    }
    for (const Weak<SceneObject>& reading : readings) {
        if (const Ref<SceneObject> shown = reading) {
            read.Add(shown);
        }
    }
    std::optional<Rect> covered;
    for (const Ref<SceneObject>& object : read) {
        const Rect area = LayoutRect::Of(*object).ScreenBounds();
        if (object->IsActiveInHierarchy() && area.Overlaps(toasts)) {
            covered = covered ? covered->Including(area.min).Including(area.max) : area;
        }
    }
    return covered;
}

// Subtracting the mapped origin leaves the pure move, without the column's offset on the screen.
Vector2 ToastController::OnScreenBy(Vector2 move) const {
    const Ref<LayoutRect> column = list;
    return column->LocalToScreen(move) - column->LocalToScreen({});
}

OSTREL_REFLECT(ToastsStandClear) {}

void ToastsStandClear::OnEnable() {
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->KeepClearOf(Node());
    }
}

void ToastsStandClear::OnDisable() {
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->StopKeepingClearOf(Node());
    }
}

} // namespace ostrel
