#pragma once

#include "engine/ui/Button.h"

namespace ostrel {

/// A button that is on or off, and shows one of two objects for it.
class Toggle : public Button {
    OSTREL_OBJECT(Toggle, Button)
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void Click() override;

    Event<bool> Changed;

protected:
    void OnEnable() override {
        Button::OnEnable();
        ShowState();
    }

private:
    void TurnSiblingsOff();
    void ShowState();

    bool isOn = false;
    Weak<SceneObject> whenOn;
    Weak<SceneObject> whenOff;
    /// Of the exclusive toggles of one parent, one is on at most, and a click never turns that one off.
    bool exclusive = false;
};

} // namespace ostrel
