#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "framework/dispatch/Timer.h"

namespace ostrel {

OSTREL_ENUM(SplashFunction, ChangeMenu);

/// Leaves the splash scene for the start scene at once. It can also play a timed list of screen states.
class SplashController final : public Component {
    OSTREL_OBJECT(SplashController, Component)
public:
    struct Action {
        float duration = 0;
        /// The screen state that `ChangeMenu` pushes.
        std::string stringValue;
        SplashFunction function = SplashFunction::ChangeMenu;
        OSTREL_STRUCT(duration, stringValue, function)

        /// When it starts.
        float time = 0;
    };

    /// Plays `actions`, after whatever was played before.
    void ResetActions();
    bool HasEnded() const { return end; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void ExecuteFirstPending();

    List<Action> actions;
    bool enableDebug = true;

    Timer timer;
    /// The first is the one in progress.
    List<Action> pendingActionList;
    float totalTimer = 0;
    bool end = false;
};

} // namespace ostrel
