#include "framework/binders/ScreenRectBinders.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

void ScreenAnchor::BindPlace(const std::string& path, std::string_view targetPath) {
    target = RequireControl<LayoutRect>();
    if (!target) {
        return;
    }
    parent = target->ParentRect();
    if (!parent) {
        return Log::ErrorAt(&Node(), "Require LayoutRect Component on the parent");
    }
    BindIfSet(path, *this, targetPath);
}

void ScreenAnchor::MoveTo(Vector2 screenPoint) const {
    target->SetAnchoredPosition(parent->ScreenToLocal(screenPoint));
}

OSTREL_REFLECT(ScreenRectBinder) {
    OSTREL_FIELDS(followTransformPath);
    OSTREL_WRITE_ONLY(FollowTransform);
}

void ScreenRectBinder::OnLateUpdate() {
    if (!followTransform) {
        return;
    }
    if (const Ref<Camera> camera = Camera::ForLayer(followTransform->Layer())) {
        MoveTo(camera->WorldToScreen(followTransform->Position()));
    }
}

OSTREL_REFLECT(ScreenRectBinder_Oringin) {
    OSTREL_FIELDS(screenPosPath);
    OSTREL_WRITE_ONLY(ScreenPos);
}

} // namespace ostrel
