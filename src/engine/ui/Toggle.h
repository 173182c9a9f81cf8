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
    void OnEnable() override { ShowState(); }

private:
    void ShowState();

    bool isOn = false;
    Weak<SceneObject> whenOn;
    Weak<SceneObject> whenOff;
    /// Of the toggles below this object that name it, one is on at most, and a click never turns that one off.
    Weak<SceneObject> group;
};

} // namespace ostrel
