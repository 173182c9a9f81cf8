#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/reflection/Macros.h"

namespace ostrel {

class SceneObject;

/// A temporary state never stays under another one.
OSTREL_ENUM(ScreenStateTag, Storable, Temporary);

/// A named set of panels that are shown together.
struct ScreenState {
    std::string name;
    ScreenStateTag tag = ScreenStateTag::Storable;
    /// From the back to the front.
    List<Weak<SceneObject>> panels;
    /// The name of one more panel, behind the others, that is loaded before the state is shown.
    std::string dynamicPanel;
    OSTREL_STRUCT(name, tag, panels, dynamicPanel)

    Event<> EnterState;
    Event<> ExitState;
    Event<> MementoState;
};

/// A copy of the stack of states, to come back to.
struct StateMemento {
    void Reset() { *this = {}; }
    void SetData(const StateMemento& other) { *this = other; }

    /// The top first.
    List<std::string> stateList;
    std::string messageBox;
};

} // namespace ostrel
