#pragma once

#include "engine/core/Event.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class Button;
class ICommand;
class Selectable;

/// Runs a command when its button is clicked, and keeps the button usable for as long as the command can execute.
class ButtonBinder : public Binder {
    OSTREL_OBJECT(ButtonBinder, Binder)
public:
    void SetCommand(Ref<ICommand> value) { command = std::move(value); }

    /// Raised when it has switched the button on or off.
    Event<> InteractableEvent;

private:
    void CreateBinding() override;
    void OnUpdate() override;
    void OnClick();

    std::string path;
    Weak<Button> target;
    Ref<ICommand> command;
};

/// Makes controls usable or not.
class InteractableBinder : public Binder {
    OSTREL_OBJECT(InteractableBinder, Binder)
public:
    void SetInteractable(bool value);

private:
    void CreateBinding() override { Bind(path, "Interactable"); }

    std::string path;
    List<Weak<Selectable>> targets;
};

} // namespace ostrel
