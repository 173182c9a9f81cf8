#pragma once

#include "engine/core/Callback.h"

namespace ostrel {

/// A user's action, as a button binds to it.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual bool CanExecute() const = 0;
    /// Does not consult `CanExecute`; the caller does.
    virtual void Execute() = 0;
};

/// A command made of an action and an optional test. It cannot execute once the action's object is gone.
class RelayCommand final : public Object, public ICommand {
public:
    explicit RelayCommand(Action execute, Callback<bool()> canExecute = {})
        : executeAction(std::move(execute)), canExecuteAction(std::move(canExecute)) {
        if (executeAction == Action()) {
            throw ArgumentError("execute is null");
        }
    }

    bool CanExecute() const override { return executeAction && (!canExecuteAction || canExecuteAction()); }
    void Execute() override { executeAction(); }

private:
    Action executeAction;
    Callback<bool()> canExecuteAction;
};

/// In the body of `OSTREL_REFLECT`: offers a method as a command property, with an optional test.
template <class T, class Execute, class CanExecute = std::nullptr_t>
void AddCommand(TypeBuilder<T>& type, std::string_view name, Execute execute, CanExecute canExecute = nullptr) {
    type.Property(name, [=](T& owner) -> Ref<ICommand> {
        if constexpr (std::is_null_pointer_v<CanExecute>) {
            return New<RelayCommand>(Action(&owner, execute));
        } else {
            return New<RelayCommand>(Action(&owner, execute), Callback<bool()>(&owner, canExecute));
        }
    });
}

} // namespace ostrel

/// Commands that can always execute, each a method of the property's name: `void OpenCommand()`.
#define OSTREL_COMMANDS(...) OSTREL_FOR_EACH(OSTREL_ONE_COMMAND, __VA_ARGS__)
#define OSTREL_ONE_COMMAND(name) AddCommand(type, #name, &Self::name);
