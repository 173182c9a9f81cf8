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
    /// Pushes it back as far as `part` of it sticks out of its parent.
    void KeepInsideParent(const LayoutRect& part) const;

private:
    Weak<LayoutRect> target;
    Weak<LayoutRect> parent;
};

/// Stays over an object of the map, as the camera that draws that object sees it.
class ScreenRectBinder : public ScreenAnchor {
    OSTREL_OBJECT(ScreenRectBinder, ScreenAnchor)
public:
    void SetFollowTransform(const Ref<SceneObject>& node) { followTransform = node; }
    /// In the units of the map.
    void SetOffset(Vector2 value) { offset = value; }
    /// The part that stays on the screen: what shows of the thing that follows.
    const Weak<LayoutRect>& KeepInside() const { return keepInside; }

private:
    void CreateBinding() override;
    void OnLateUpdate() override;

    std::string followTransformPath;
    std::string offsetPath;
    /// When given, it follows only as far as this rectangle stays inside its parent.
    Weak<LayoutRect> keepInside;

    Weak<SceneObject> followTransform;
    Vector2 offset;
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
