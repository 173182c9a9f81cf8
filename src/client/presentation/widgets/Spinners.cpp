/*
 * Two independent animations driven by frame time. AutoRotate gathers the active objects below it
 * once at start, waits out a random delay, then turns itself and counter-turns them. Rotate
 * changes no rotation; it scales its width by a cosine.
 */
#include "client/presentation/widgets/Spinners.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(AutoRotate) {
    OSTREL_FIELDS(curRotateType, rotateAsix, realTimeSpeed, interTime, interAngle, delayRotateTime, isControlChilds);
}

void AutoRotate::OnStart() {
    Node().Walk(Inactive::Skip, [this](SceneObject& node) { childs.Add(&node); });
    childs.Remove(&Node());
    // Enabling sets this flag too, so it is cleared here to hold OnUpdate back until StartTurning
    // runs.
    isAutoRotate = false;
    CallAfter(App().Rng().Range(0.0f, delayRotateTime), &AutoRotate::StartTurning);
}

void AutoRotate::OnUpdate() {
    if (!isAutoRotate) {
        return;
    }
    if (curRotateType == RotateType::RealTime) {
        return Turn(realTimeSpeed * App().Time().Delta());
    }
    lastTime += App().Time().Delta();
    if (lastTime > interTime) {
        // With an interval of 0.2 and frames of 0.15, the step comes at 0.30 and the extra 0.10 is
        // dropped.
        lastTime = 0;
        Turn(interAngle);
    }
}

void AutoRotate::Turn(float degrees) {
    const auto turn = [](SceneObject& node, float by) {
        node.SetLocalRotation(std::fmod(node.LocalRotation() + by, 360.0f));
    };
    turn(Node(), rotateAsix.z * degrees);
    for (const Weak<SceneObject>& child : childs) {
        if (child) {
            turn(*child, -rotateAsix.z * degrees);
        }
    }
}

OSTREL_REFLECT(Rotate) {}

void Rotate::OnStart() {
    fullScale = Node().LocalScale();
}

void Rotate::OnUpdate() {
    constexpr float degreesPerSecond = 100;
    angle = std::fmod(angle + degreesPerSecond * App().Time().Delta(), 360.0f);
    // The width is half at 60 degrees, zero at 90, and full but mirrored at 180.
    Node().SetLocalScale({fullScale.x * std::cos(angle * radiansPerDegree), fullScale.y});
}

} // namespace ostrel
