#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// Turns its object, smoothly or in steps, while the objects below it turn back by as much.
class AutoRotate : public Component {
    OSTREL_OBJECT(AutoRotate, Component)
public:
    OSTREL_NESTED_ENUM(RotateType, RealTime, Interpolation);

private:
    void OnEnable() override { isAutoRotate = true; }
    void OnStart() override;
    void OnUpdate() override;
    void StartTurning() { isAutoRotate = true; }
    void Turn(float degrees);

    RotateType curRotateType = RotateType::RealTime;
    /// The scene is flat, so only z counts: 1 turns anticlockwise.
    Vector3 rotateAsix;
    /// In degrees a second.
    float realTimeSpeed = 100;
    float interTime = 0.2f;
    float interAngle = 45;
    /// The first turn waits a random time up to this.
    float delayRotateTime = 0;
    bool isControlChilds = false;

    bool isAutoRotate = false;
    float lastTime = 0;
    List<Weak<SceneObject>> childs;
};

/// Spins its object about the upright axis, as a coin spins on a table.
class Rotate : public Component {
    OSTREL_OBJECT(Rotate, Component)
private:
    void OnStart() override;
    void OnUpdate() override;

    float angle = 0;
    Vector2 fullScale;
};

} // namespace ostrel
