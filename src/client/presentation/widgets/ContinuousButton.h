#pragma once

#include "engine/ui/Selectable.h"
#include "framework/binding/Binding.h"

namespace ostrel {

class Animator;
class ICommand;
class IDataContext;
class ParticleEffect;

/// A button whose bound command fires at the press, and then faster and faster while it is held.
class ContinuousButton : public Selectable {
    OSTREL_OBJECT(ContinuousButton, Selectable)
public:
    void SetCommand(Ref<ICommand> value) { command = std::move(value); }
    /// One firing.
    void OnButtonClick();
    /// Whether the pointer is over it or one of its children.
    bool OverUI() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    enum class InteractionState { None, Hold, Lerp, Continuous };

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateHoldState();
    void EndHold();
    void PlayClickEffect();

    std::string path;
    /// Seconds before it begins to repeat.
    float holdMaxTime = 0.5f;
    /// The seconds between repeats go from x to y, over `speedLerpTime`.
    Vector2 continuousRange{0.3f, 0.1f};
    float speedLerpTime = 2;
    /// Is given the trigger "Pressed" at each firing.
    Weak<Animator> animator;
    Weak<ParticleEffect> clickFx;
    /// A shared effect to play at `fxPoint` instead.
    std::string clickFxKey;
    Weak<SceneObject> fxPoint;

    Ref<Binding> binding;
    Weak<IDataContext> dataContext;
    Ref<ICommand> command;
    InteractionState interactionState = InteractionState::None;
    bool pointerDown = false;
    float holdTimer = 0;
    float clickTimer = 0;
    float clickSpan = 0;
};

} // namespace ostrel
