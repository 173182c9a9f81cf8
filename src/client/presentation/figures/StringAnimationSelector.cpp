/*
 * Maps a bound text to an animator state through a list of configurations. Values that arrive
 * before OnStart has finished play an exit or enter state, later ones a loop state, and the chosen
 * configuration is remembered for the next change.
 */
#include "client/presentation/figures/StringAnimationSelector.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(StringAnimationSelector) {
    OSTREL_FIELDS(path, configs, debugAnim);
    OSTREL_WRITE_ONLY(StringValue);
}

void StringAnimationSelector::CreateBinding() {
    animator = RequireControl<Animator>();
    if (animator) {
        Bind(path, "StringValue");
    }
}

void StringAnimationSelector::OnStart() {
    // Values delivered during this call still count as starting ones, since the flag is set after
    // it.
    Binder::OnStart();
    initialized = true;
}

void StringAnimationSelector::SetStringValue(const std::string& value) {
    const int index = configs.IndexWhere([&](const Config& config) { return config.value == value; });
    // A text that is not listed leaves the animation and prevConfig as they are.
    if (index < 0) {
        return;
    }
    const Config& chosen = configs[index];
    if (initialized) {
        animator->Play(chosen.loopAnim);
    } else if (!prevConfig.exitAnim.empty()) {
        animator->Play(prevConfig.exitAnim);
    } else if (!chosen.enterAnim.empty()) {
        animator->Play(chosen.enterAnim);
    }
    prevConfig = chosen;
}

void StringAnimationSelector::DebugAnim() const {
    Node().Find<Animator>()->Play(debugAnim);
}

} // namespace ostrel
