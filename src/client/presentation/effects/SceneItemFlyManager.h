#pragma once

#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class ISceneFlyItem;

/// Flies things of the map along an arc, in the fixed steps of game time.
class SceneItemFlyManager final : public Component, public SceneSingleton<SceneItemFlyManager> {
    OSTREL_OBJECT(SceneItemFlyManager, Component)
public:
    /// Between two points of the world. The item's `IsFlying` tells when it has landed.
    void FlyFormTo(const Weak<ISceneFlyItem>& flyItem, Vector3 from, Vector3 to, float duration);

private:
    void OnCreate() override { SetInstance(this); }
    void OnDisable() override { SetInstance(nullptr); }
    Routine Fly(Weak<ISceneFlyItem> flyItem, Vector3 from, Vector3 to, float duration);

    /// A flight sets out towards a point this far to the side, drawn by lot, and `constValue` up.
    Vector2 handleInRange{-1, 1};
    float constValue = 1;
};

} // namespace ostrel
