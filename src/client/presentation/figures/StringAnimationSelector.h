#pragma once

#include "engine/core/reflection/Macros.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class Animator;

/// Plays the animator state that goes with a bound text: the entering one for the value that it starts with, and the
/// looping one for each later value.
class StringAnimationSelector : public Binder {
    OSTREL_OBJECT(StringAnimationSelector, Binder)
public:
    struct Config {
        std::string value;
        std::string enterAnim;
        std::string loopAnim;
        std::string exitAnim;

        OSTREL_STRUCT(value, enterAnim, loopAnim, exitAnim)
    };

    void SetStringValue(const std::string& value);
    void DebugAnim() const;

private:
    void CreateBinding() override;
    void OnStart() override;

    std::string path;
    List<Config> configs;
    std::string debugAnim;

    Weak<Animator> animator;
    bool initialized = false;
    Config prevConfig;
};

} // namespace ostrel
