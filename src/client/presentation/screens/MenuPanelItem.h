#pragma once

#include "framework/binding/Binder.h"

namespace ostrel {

class ICommand;

/// Tells the screen manager what the back key does to its panel, and what becomes of the panel when it closes.
class MenuPanelItem : public Binder {
    OSTREL_OBJECT(MenuPanelItem, Binder)
public:
    /// A closed panel is hidden, left to the next sweep, or destroyed at once.
    OSTREL_NESTED_ENUM(PanelType, Normal, Addressable, Destroy);

    bool SupportPhysicExit() const { return supportPhysicExit; }
    bool IsDynamic() const { return dynamicPanel != PanelType::Normal; }
    void SetCommand(Ref<ICommand> value) { command = std::move(value); }

    /// Runs the exit command, if it can execute.
    void OnPhysicExit();
    void RecyclePanel();

private:
    void CreateBinding() override;
    Ref<SceneObject> ContextOrigin() const override;

    bool supportPhysicExit = false;
    /// Where the search for the data context starts, if not at the panel.
    Weak<SceneObject> contextPoint;
    std::string exitCommandPath;
    PanelType dynamicPanel = PanelType::Normal;
    /// The state that lists this panel.
    std::string menuName;
    bool immediatelyRelease = false;

    Ref<ICommand> command;
};

} // namespace ostrel
