/*
 * Routes each announcement of a model to the bubbles through one shared event, and a bubble
 * answers only for the class it is set up for. The shared state also counts the open bubbles and
 * lists them weakly, for `AnyOpen` and `OpenTitles`.
 */
#include "client/world/InfoBubble.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/DataContext.h"

namespace ostrel {

namespace {

struct Announcements : Service<Announcements> {
    Event<Object&, bool> toggled;
    // Changed only by `SetOpen`, which keeps it equal to the number of bubbles whose own flag is
    // on.
    int open = 0;
    List<Weak<InfoBubble>> bubbles;
};

} // namespace

OSTREL_REFLECT(InfoBubble) {
    OSTREL_FIELDS(modelClass, view);
}

void InfoBubble::Announce(Object& model, bool shown) {
    Announcements::Instance().toggled(model, shown);
}

bool InfoBubble::AnyOpen() {
    return Announcements::Instance().open > 0;
}

List<Ref<SceneObject>> InfoBubble::OpenTitles() {
    List<Ref<SceneObject>> titles;
    for (const Weak<InfoBubble>& weak : Announcements::Instance().bubbles) {
        const Ref<InfoBubble> bubble = weak;
        // An open bubble can still be out of sight under an inactive parent, so the flag alone is
        // not enough.
        if (bubble && bubble->open && bubble->view && bubble->view->Node().IsActiveInHierarchy()) {
            if (const Ref<SceneObject> title = bubble->view->Node().FindChild("Card/Label")) {
                titles.Add(title);
            }
        }
    }
    return titles;
}

void InfoBubble::OnCreate() {
    Announcements::Instance().toggled.Add(this, &InfoBubble::OnAnnounced);
    Announcements::Instance().bubbles.Add(this);
}

void InfoBubble::OnDestroy() {
    // A bubble destroyed while open must give back its count, or `AnyOpen` would stay true.
    SetOpen(false);
    Announcements::Instance().bubbles.RemoveWhere(
        [this](const Weak<InfoBubble>& weak) { return !weak || weak.Get() == this; });
}

void InfoBubble::SetOpen(bool value) {
    if (open != value) {
        open = value;
        Announcements::Instance().open += open ? 1 : -1;
    }
}

void InfoBubble::OnAnnounced(Object& model, bool shown) {
    if (model.GetType().Name() != modelClass) {
        return;
    }
    // A late hide is ignored: if A is shown, then B, and A then turns off, the source is already B
    // and the bubble stays.
    if (shown || view->Source() == &model) {
        view->Node().SetActive(false); // So that it springs open again for the next model.
        view->SetSource(shown ? &model : nullptr);
        view->Node().SetActive(shown);
        SetOpen(shown);
    }
}

} // namespace ostrel
