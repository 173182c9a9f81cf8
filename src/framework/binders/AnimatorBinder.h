#pragma once

#include "engine/core/Application.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class Animator;
class AnimatorTrigger;

/// Sets one parameter of the animator on its object, and sets it again when the object comes back on.
class AnimatorBinder : public Binder {
    OSTREL_OBJECT(AnimatorBinder, Binder)
public:
    OSTREL_NESTED_ENUM(ParameterType, Bool, Int, Float, Trigger);

    struct Settings : Service<Settings> {
        /// Logs what an animator was not ready for, and what is restored.
        bool enableDebug = false;
    };

    /// How long a trigger waits for its object to be switched on.
    static constexpr int MaxRestoreFrameCount = 1;

    void SetBoolValue(bool value) { Store(value); }
    void SetIntValue(int value) { Store(value); }
    void SetFloatValue(float value) { Store(value); }
    void SetTriggerValue(Ref<AnimatorTrigger> value);

private:
    void CreateBinding() override;
    void OnEnable() override;

    void Store(Value value);
    void SetParameter();
    void SetAnimatorTrigger();
    void ResetAnimatorTrigger();
    void RestoreTrigger();
    /// `warning` takes the parameter's name.
    bool IsReady(std::string_view warning) const;

    std::string path;
    std::string parameterName;
    ParameterType parameterType = ParameterType::Bool;
    Weak<Animator> target;
    Value stored;
    Ref<AnimatorTrigger> trigger;
    bool pendingTriggerFlag = false;
    int64_t lastFrameCount = 0;
};

} // namespace ostrel
