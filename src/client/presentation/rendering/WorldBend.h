#pragma once

#include "engine/scene/SceneSingleton.h"

// Bends whatever is drawn with "Materials/Bend" around a pivot, through three values that every shader can read.

namespace ostrel {

class Animator;

OSTREL_ENUM(BendDirection, Down, Up, Left, Right, Center);

/// The shape of the bend.
class BendController final : public Component {
    OSTREL_OBJECT(BendController, Component)
public:
    static constexpr float BendSizeScale = 0.001f;

    void EnableBend() const;
    void DisableBend() const;
    /// Sends what has changed since the last call.
    void UpdateShader();
    Vector3 PivotPosition() const { return pivotPoint ? pivotPoint->Position() : Vector3(); }

    /// The strength along x and y, in thousandths.
    Vector2 bendSize;
    /// How far from the pivot each bend begins.
    Vector2 bendBias;

private:
    Weak<SceneObject> pivotPoint;
    Vector2 lastBendSize;
    Vector2 lastBendBias;
    Vector3 lastPivotPosition;
};

/// Keeps the bend on while it runs.
class RenderController final : public Component, public SceneSingleton<RenderController> {
    OSTREL_OBJECT(RenderController, Component)
public:
    void SetEnable(bool on) const;
    void SetBendDirection(BendDirection direction);
    void OnUpdate() override { bendController->UpdateShader(); }

private:
    void OnEnable() override { SetEnable(true); }
    void OnDisable() override { SetEnable(false); }

    Weak<BendController> bendController;
    /// It has the parameter "Horizontal".
    Weak<Animator> bendAnimator;
};

/// Does the same for a controller from another object.
class DebugRenderController final : public Component {
    OSTREL_OBJECT(DebugRenderController, Component)
private:
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }
    void OnUpdate() override;
    void Switch(bool on) const;

    Weak<RenderController> controller;
};

} // namespace ostrel
