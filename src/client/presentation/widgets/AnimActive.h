#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "framework/binding/BindingUtility.h"

namespace ostrel {

/// Lets a widget play its closing animation before a binder hides it, and wait for others before it is shown.
class AnimActive : public Component, public IActive {
    OSTREL_OBJECT(AnimActive, Component)
public:
    OSTREL_NESTED_ENUM(AnimActiveState, Close, Opening, Open, Closing);

    AnimActiveState CurAnimActiveState() const;
    /// Replaces a request that is still waiting.
    void SetObjectActive(bool active) override;

private:
    Routine Show();
    Routine Hide();

    /// The animator's bool that is cleared to start closing.
    std::string activeParamsName = "Open";
    std::string closeAnimName = "Closed";
    std::string openingAnimName = "Opening";
    std::string openAnimName = "Open";
    std::string closingAnimName = "Closing";
    List<Weak<AnimActive>> openAfterClose;
    RoutineHandle routineHandle;
};

/// Starts one state of the animator on its object from the beginning, and leaves that first pose when disabled.
class AnimationPlayer : public Component {
    OSTREL_OBJECT(AnimationPlayer, Component)
public:
    void PlayAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string stateName;
    bool playOnEnable = false;
};

} // namespace ostrel
