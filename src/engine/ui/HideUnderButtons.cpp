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
    const Rect area = rect->LocalRect();
    const Vector2 points[] = {area.Center(), area.min, area.max, {area.min.x, area.max.y}, {area.max.x, area.min.y}};
    for (const Vector2 point : points) {
        if (ButtonAt(rect->LocalToScreen(point))) {
            return true;
        }
    }
    return false;
}

} // namespace ostrel
