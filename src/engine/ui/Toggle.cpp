#include "engine/ui/Toggle.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(Toggle) {
    OSTREL_FIELDS(isOn, whenOn, whenOff, group);
    OSTREL_READ_WRITE(IsOn);
}

void Toggle::SetIsOn(bool value) {
    if (std::exchange(isOn, value) == value) {
        return;
    }
    if (isOn && group) {
        for (const Ref<Toggle>& other : group->FindAllInChildren<Toggle>(Inactive::Include)) {
            if (other != this && other->group == group) {
                other->SetIsOn(false);
            }
        }
    }
    ShowState();
    Changed(isOn);
}

void Toggle::Click() {
    if (IsUsable()) {
        SetIsOn(!isOn || group);
        Clicked();
    }
}

void Toggle::ShowState() {
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
}

} // namespace ostrel
