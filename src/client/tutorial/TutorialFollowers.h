#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

class Animator;

/// Drives the ghost of a map item, and the hand with it, from one place to another along an animated reference:
/// the animation moves a marker from its start to its end, and the ghost keeps the same share of its own way.
class AnimatorFollower final : public Component {
    OSTREL_OBJECT(AnimatorFollower, Component)
public:
    /// `model`, when given, lends the ghost its picture.
    void SetEnable(bool flag, Weak<SceneObject> startPosition, Weak<SceneObject> endPosition, const SceneObject* model);
    bool IsEnabled() const { return enable; }
    /// Where the ghost sets out from, and where it goes.
    const Weak<SceneObject>& From() const { return startPosition; }
    const Weak<SceneObject>& To() const { return targetPosition; }

    Weak<SceneObject> refStart;
    Weak<SceneObject> refEnd;
    Weak<SceneObject> refMoveItem;
    /// The animated reference, with its animator below it.
    Weak<SceneObject> root;
    Weak<SpriteRenderer> moveRenderer;

private:
    void OnStart() override;
    void OnUpdate() override;

    float distance = 1;
    Weak<SceneObject> startPosition;
    Weak<SceneObject> targetPosition;
    bool enable = false;
    Weak<Animator> animator;
    float zPlane = 0;
};

/// Keeps its object at a target's place, shifted.
class TransformFollower final : public Component {
    OSTREL_OBJECT(TransformFollower, Component)
public:
    Weak<SceneObject> target;
    Vector3 offset;

private:
    void OnUpdate() override;
};

/// Gives one picture the colour of another.
class ColorFollower final : public Component {
    OSTREL_OBJECT(ColorFollower, Component)
public:
    Weak<SpriteRenderer> target;
    Weak<SpriteRenderer> source;

private:
    void OnUpdate() override;
};

} // namespace ostrel
