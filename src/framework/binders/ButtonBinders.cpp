/*
 * Connects commands and flags to the usability of controls. ButtonBinder asks its command in every
 * update whether it can execute, and runs it on a click.
 */
#include "framework/binders/ButtonBinders.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

OSTREL_REFLECT(ButtonBinder) {
    OSTREL_FIELDS(path);
    OSTREL_WRITE_ONLY(Command);
}

void ButtonBinder::CreateBinding() {
    target = RequireControl<Button>();
    if (target) {
        Bind(path, "Command", ControlFlags::ResetTargetValue);
        target->Clicked.Add(this, &ButtonBinder::OnClick);
    }
}

void ButtonBinder::OnUpdate() {
    if (!command || !target) {
        return;
    }
    const bool canExecute = command->CanExecute();
    // Touches the button only on a difference, so InteractableEvent is raised once for each
    // switch.
    if (target->Interactable() != canExecute) {
        target->SetInteractable(canExecute);
        InteractableEvent();
    }
}

void ButtonBinder::OnClick() {
    // Asks again, as the answer may have changed since the last update.
    if (command && command->CanExecute()) {
        command->Execute();
    }
}

OSTREL_REFLECT(InteractableBinder) {
    OSTREL_FIELDS(path, targets);
    OSTREL_WRITE_ONLY(Interactable);
}

void InteractableBinder::SetInteractable(bool value) {
    for (const Weak<Selectable>& control : targets) {
        // Entries whose control is gone or was never given are skipped.
        if (control) {
            control->SetInteractable(value);
        }
    }
}

} // namespace ostrel
