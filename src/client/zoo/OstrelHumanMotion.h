#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Animator;
class NPCBinder;

/// The place in a keeper's entity where the figure stands, and the model's handle on that figure.
class OstrelHumanMotion final : public Component {
    OSTREL_OBJECT(OstrelHumanMotion, Component)
public:
    void InitMC(const Ref<SceneObject>& figure);

    void SetRotation(Vector3 direction);
    /// Withdraws the trigger that was set before.
    void SetTrigger(const std::string& name);
    void SetAlpha(float endAlpha, float duration);

private:
    Weak<Animator> animator;
    Weak<NPCBinder> mNpcBinder;
    std::string lastTrigger;
};

} // namespace ostrel
