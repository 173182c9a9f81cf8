/*
 * Stores the state before telling anyone, so that turning exclusive siblings off, showing the
 * right object and raising Changed all see the new value.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(Toggle) {
    OSTREL_FIELDS(isOn, whenOn, whenOff, exclusive);
    OSTREL_READ_WRITE(IsOn);
}

void Toggle::SetIsOn(bool value) {
    // Ends here when nothing changes, so Changed is raised only for real changes.
    if (std::exchange(isOn, value) == value) {
        return;
    }
    if (isOn && exclusive && Node().Parent()) {
        TurnSiblingsOff();
    }
    ShowState();
    Changed(isOn);
}

void Toggle::TurnSiblingsOff() {
    // Walks a copy, as listeners of Changed may alter the children.
    for (const Ref<SceneObject>& sibling : List(Node().Parent()->Children())) {
        if (const Ref<Toggle> other = sibling->Find<Toggle>(); other && other != this && other->exclusive) {
            other->SetIsOn(false);
        }
    }
}

void Toggle::Click() {
    if (IsUsable()) {
        // An exclusive toggle is always set on; Clicked follows even if it already was.
        SetIsOn(!isOn || exclusive);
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
