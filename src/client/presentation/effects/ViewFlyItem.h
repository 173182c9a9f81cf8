#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/dispatch/Timer.h"

namespace ostrel {

/// Takes back the objects that it has handed out.
class IInstanceContainer {
public:
    virtual ~IInstanceContainer() = default;
    virtual void Recycle(SceneObject& instance) = 0;
};

/// Flies its object over the map in an arc. At the end the object goes back to its owner, if it has one.
class ViewFlyItem : public Component {
    OSTREL_OBJECT(ViewFlyItem, Component)
public:
    void StartFlying(Weak<IInstanceContainer> owner, Vector3 srcPosition, Vector3 destPosition, Action action);
    /// It sets off towards `handleIn`, which is relative to the start.
    void StartFlying(Weak<IInstanceContainer> owner, Vector3 handleIn, Vector3 srcPosition, Vector3 destPosition,
                     Action action);
    /// Shows it, and flies from `startPoint` to `endPoint`.
    void StartFly();

private:
    void OnUpdate() override;
    void Land();
    void Hide() { Node().SetActive(false); }

    float duration = 1;
    /// The handle's x is drawn from this range; the next two are its y and z.
    Vector2 handleInRange{-1, 1};
    float constValue = 0;
    float zValue = 0;
    bool disableRandom = false;
    Weak<SceneObject> startPoint;
    Weak<SceneObject> endPoint;
    bool onlyDisable = false;
    float delayDisable = 0;
    Ref<SceneObject> completedEffect;

    bool enableFlying = false;
    Timer timer;
    Vector3 startPosition;
    Vector3 targetPosition;
    Vector3 currentHandleIn;
    Weak<IInstanceContainer> container;
    Action CompleteAction;
};

} // namespace ostrel
