/*
 * Passes bound values on to one parameter of an Animator. CreateBinding picks the property that
 * fits parameterType. Bool, int and float values are kept in stored and set again by OnEnable,
 * while a trigger arrives as an object whose events set or reset it. A trigger raised while the
 * animator is not ready is remembered with its frame, and is restored only if the object is
 * enabled soon enough.
 */
#include "framework/binders/AnimatorBinder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "framework/binding/AnimatorTrigger.h"

namespace ostrel {

OSTREL_REFLECT(AnimatorBinder) {
    OSTREL_FIELDS(path, parameterName, parameterType);
    OSTREL_WRITE_ONLY(BoolValue, IntValue, FloatValue, TriggerValue);
}

void AnimatorBinder::CreateBinding() {
    target = RequireControl<Animator>();
    if (!target) {
        return;
    }
    switch (parameterType) {
    case ParameterType::Bool:
        Bind(path, "BoolValue");
        break;
    case ParameterType::Int:
        Bind(path, "IntValue");
        break;
    case ParameterType::Float:
        Bind(path, "FloatValue");
        break;
    case ParameterType::Trigger:
        Bind(path, "TriggerValue", ControlFlags::ResetTargetValue);
        break;
    default:
        Log::ErrorAt(&Node(), "Unknown parameter type {0}", parameterType);
    }
}

void AnimatorBinder::OnEnable() {
    if (!IsBound()) {
        return;
    }
    if (parameterType == ParameterType::Trigger) {
        return RestoreTrigger();
    }
    if (Settings::Instance().enableDebug) {
        Log::Info("Restore parameter, type={0}, sourceName={1}", parameterType, parameterName);
    }
    SetParameter();
}

// Keeps the value even when the animator is not ready, so that OnEnable can set it later.
void AnimatorBinder::Store(Value value) {
    stored = std::move(value);
    SetParameter();
}

void AnimatorBinder::SetParameter() {
    if (!IsReady("SetParameter on uninitialized animator")) {
        return;
    }
    if (parameterType == ParameterType::Bool) {
        target->SetBool(parameterName, stored.As<bool>());
    } else if (parameterType == ParameterType::Int) {
        target->SetInt(parameterName, stored.As<int>());
    } else if (parameterType == ParameterType::Float) {
        target->SetFloat(parameterName, stored.As<float>());
    }
}

void AnimatorBinder::SetTriggerValue(Ref<AnimatorTrigger> value) {
    // Lets go of the former trigger first, or its events would still reach this animator. A null
    // value just ends the listening.
    if (trigger) {
        trigger->SetEvent.Remove(this, &AnimatorBinder::SetAnimatorTrigger);
        trigger->ResetEvent.Remove(this, &AnimatorBinder::ResetAnimatorTrigger);
    }
    trigger = std::move(value);
    if (trigger) {
        trigger->SetEvent.Add(this, &AnimatorBinder::SetAnimatorTrigger);
        trigger->ResetEvent.Add(this, &AnimatorBinder::ResetAnimatorTrigger);
    }
}

void AnimatorBinder::SetAnimatorTrigger() {
    // Either the animator takes the trigger now, or the flag and the frame are noted for
    // RestoreTrigger.
    pendingTriggerFlag = !IsReady("SetAnimatorTrigger {0} on uninitialized animator");
    if (pendingTriggerFlag) {
        lastFrameCount = App().Time().FrameCount();
    } else {
        target->SetTrigger(parameterName);
    }
}

void AnimatorBinder::ResetAnimatorTrigger() {
    // A reset also cancels a trigger that is still waiting, so it does not fire when the object is
    // enabled.
    pendingTriggerFlag = false;
    if (IsReady("ResetAnimatorTrigger {0} on uninitialized animator")) {
        target->ResetTrigger(parameterName);
    }
}

void AnimatorBinder::RestoreTrigger() {
    if (!pendingTriggerFlag) {
        return;
    }
    // With a limit of 1, a trigger from frame 100 is still set in frame 101, where the difference
    // is 1, but is dropped in frame 102.
    const bool inTime = App().Time().FrameCount() - lastFrameCount <= MaxRestoreFrameCount;
    if (Settings::Instance().enableDebug) {
        Log::Info("Restore trigger, sourceName={0}, validTime={1}", parameterName, inTime);
    }
    if (inTime) {
        SetAnimatorTrigger();
    }
    // Cleared after SetAnimatorTrigger, which raises the flag again if the animator is still not
    // ready: a waiting trigger gets one attempt.
    pendingTriggerFlag = false;
}

bool AnimatorBinder::IsReady(std::string_view warning) const {
    const bool ready = target && target->IsInitialized();
    if (!ready && Settings::Instance().enableDebug) {
        Log::WarningAt(this, warning, parameterName);
    }
    return ready;
}

} // namespace ostrel
