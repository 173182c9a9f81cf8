#include "engine/ui/HideUnderButtons.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/OpacityGroup.h"

namespace ostrel {

namespace {

constexpr double lookEvery = 0.2;
/// How far out from the mark a button counts as covering it, in shares of the mark's size.
constexpr float nearness = 0.3f;

} // namespace

OSTREL_REFLECT(HideUnderButtons) {}

bool HideUnderButtons::ButtonAt(Vector2 screenPoint) {
    for (const Ref<Canvas>& canvas : Canvas::AllRunning()) {
        const Ref<Canvas> root = Canvas::RootOf(canvas->Node());
        const Ref<Camera> camera = Canvas::CameraOf(canvas->Node());
        if (!root || !root->IsScreen() || !camera) {
            continue;
        }
        const Ref<Graphic> graphic = canvas->GraphicAt(camera->ScreenToWorld(screenPoint).XY());
        if (graphic && graphic->Node().FindInParents<Button>()) {
            return true;
        }
    }
    return false;
}

void HideUnderButtons::OnCreate() {
    rect = Node().Find<LayoutRect>();
    group = Node().Find<OpacityGroup>();
    if (!rect || !group) {
        Log::ErrorAt(this, "HideUnderButtons needs a LayoutRect and an OpacityGroup on its own object");
    }
}

void HideUnderButtons::OnEnable() {
    WakeUpdate();
}

void HideUnderButtons::OnUpdate() {
    if (rect && group && Canvas::CameraOf(Node())) {
        group->SetAlpha(Covered() ? 0 : 1);
    }
    SleepUpdateFor(lookEvery);
}

bool HideUnderButtons::Covered() const {
    // The middle, the corners and the middles of the sides, a little out from the mark: a button's label, narrower
    // than the mark, may cover no corner of it, and one that touches it reads as its owner all the same.
    const Rect area = rect->LocalRect();
    for (const float x : {-nearness, 0.5f, 1 + nearness}) {
        for (const float y : {-nearness, 0.5f, 1 + nearness}) {
            if (ButtonAt(rect->LocalToScreen(area.PointAt({x, y})))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace ostrel
