#pragma once

#include "engine/scene/SceneObject.h"

/// Shortcuts for parts of a view that the scene may leave unset.
namespace ostrel::SceneObjectUtility {

inline void SetActive(const Weak<SceneObject>& sceneObject, bool active) {
    if (sceneObject) {
        sceneObject->SetActive(active);
    }
}

/// Switches the component's object.
inline void SetActive(const Weak<Component>& component, bool active) {
    if (component) {
        component->Node().SetActive(active);
    }
}

inline void SetComponentEnable(Component& behaviour, bool enable) {
    behaviour.SetEnabled(enable);
}

inline Vector3 GetPosition(const SceneObject& node) {
    return node.Position();
}

inline void SetPosition(SceneObject& node, Vector3 position) {
    node.SetPosition(position);
}

// Templates, so that this layer need not link the interface's rectangle.
template <class Rectangle>
Vector2 GetAnchoredPosition(const Rectangle& rect) {
    return rect.AnchoredPosition();
}

template <class Rectangle>
void SetAnchoredPosition(Rectangle& rect, Vector2 position) {
    rect.SetAnchoredPosition(position);
}

} // namespace ostrel::SceneObjectUtility
