#pragma once

#include "framework/binding/Binder.h"

namespace ostrel {

class LayoutRect;

/// Base of the binders that put their rectangle at a point of the screen. It is anchored at its parent's pivot.
class ScreenAnchor : public Binder {
protected:
    /// Logs an error when this object or its parent has no rectangle.
    void BindPlace(const std::string& path, std::string_view targetPath);
    void MoveTo(Vector2 screenPoint) const;

private:
    Weak<LayoutRect> target;
    Weak<LayoutRect> parent;
};

/// Stays over an object of the map, as the camera that draws that object sees it.
class ScreenRectBinder : public ScreenAnchor {
    OSTREL_OBJECT(ScreenRectBinder, ScreenAnchor)
public:
    void SetFollowTransform(const Ref<SceneObject>& node) { followTransform = node; }

private:
    void CreateBinding() override { BindPlace(followTransformPath, "FollowTransform"); }
    void OnLateUpdate() override;

    std::string followTransformPath;
    Weak<SceneObject> followTransform;
};

/// Goes to the screen point that the model gives.
class ScreenRectBinder_Oringin : public ScreenAnchor {
    OSTREL_OBJECT(ScreenRectBinder_Oringin, ScreenAnchor)
public:
    void SetScreenPos(Vector2 screenPoint) { MoveTo(screenPoint); }

private:
    void CreateBinding() override { BindPlace(screenPosPath, "ScreenPos"); }

    std::string screenPosPath;
};

} // namespace ostrel
