/*
 * Places a rectangle at a screen point by turning the point into the parent's local space and
 * using it as the anchored position. BindPlace has to find the rectangle and its parent before
 * MoveTo or KeepInsideParent may run. One binder moves in every late update while it has an object
 * and a camera, the other when its bound point is set.
 */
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

void ScreenAnchor::KeepInsideParent(const LayoutRect& part) const {
    const Rect room = parent->LocalRect();
    const Vector2 low = parent->ScreenToLocal(part.LocalToScreen(part.LocalRect().min));
    const Vector2 high = parent->ScreenToLocal(part.LocalToScreen(part.LocalRect().max));
    // On each axis one term at most is nonzero while the part fits. In a room from 0 to 100, a
    // part from -5 to 40 is pushed by 5, and one from 70 to 110 by -10.
    const Vector2 push(std::max(room.min.x - low.x, 0.0f) + std::min(room.max.x - high.x, 0.0f),
                       std::max(room.min.y - low.y, 0.0f) + std::min(room.max.y - high.y, 0.0f));
    target->SetAnchoredPosition(target->AnchoredPosition() + push);
}

OSTREL_REFLECT(ScreenRectBinder) {
    OSTREL_FIELDS(followTransformPath, offsetPath, keepInside);
    OSTREL_WRITE_ONLY(FollowTransform, Offset);
}

void ScreenRectBinder::CreateBinding() {
    BindPlace(followTransformPath, "FollowTransform");
    BindIfSet(offsetPath, *this, "Offset");
}

void ScreenRectBinder::OnLateUpdate() {
    if (!followTransform) {
        return;
    }
    const Ref<Camera> camera = Camera::ForLayer(followTransform->Layer());
    if (!camera) {
        return;
    }
    // The offset is added before the projection, so its length on the screen depends on the
    // camera.
    MoveTo(camera->WorldToScreen(followTransform->Position() + Vector3(offset.x, offset.y, 0)));
    // Kept in sight only while what it follows is; once that leaves the screen, the label goes with it.
    const Rect screen = Rect::FromSize({}, camera->PixelSize());
    if (keepInside && screen.Contains(camera->WorldToScreen(followTransform->Position()))) {
        KeepInsideParent(*keepInside);
    }
}

OSTREL_REFLECT(ScreenRectBinder_Oringin) {
    OSTREL_FIELDS(screenPosPath);
    OSTREL_WRITE_ONLY(ScreenPos);
}

} // namespace ostrel
