/*
 * Hands facing, triggers and fades on to the animator and the NPC binder that InitMC finds below
 * the figure. A call whose part has not been found does nothing, so callers need no check of their
 * own.
 */
#include "client/zoo/OstrelHumanMotion.h"

#include "client/presentation/figures/NPCBinder.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(OstrelHumanMotion) {}

void OstrelHumanMotion::InitMC(const Ref<SceneObject>& figure) {
    if (figure) {
        animator = figure->FindInChildren<Animator>();
        mNpcBinder = figure->FindInChildren<NPCBinder>();
    }
}

void OstrelHumanMotion::SetRotation(Vector3 direction) {
    if (mNpcBinder) {
        mNpcBinder->SetDirection(direction.XY());
    }
}

void OstrelHumanMotion::SetTrigger(const std::string& name) {
    if (!animator) {
        return;
    }
    // A trigger not yet consumed would stay set and could fire after the new one.
    if (!lastTrigger.empty() && lastTrigger != name) {
        animator->ResetTrigger(lastTrigger);
    }
    animator->SetTrigger(name);
    lastTrigger = name;
}

void OstrelHumanMotion::SetAlpha(float endAlpha, float duration) {
    if (mNpcBinder) {
        mNpcBinder->SetAlpha(endAlpha, duration);
    }
}

} // namespace ostrel
