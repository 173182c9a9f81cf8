/*
 * Connects a panel to the back key and to its own disposal. Binding supplies the exit command that
 * the back key runs, and recycling hides the panel and, if it is dynamic, passes it to the screen
 * manager.
 */
#include "client/presentation/screens/MenuPanelItem.h"

#include "client/presentation/screens/ScreenManagerEx.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

OSTREL_REFLECT(MenuPanelItem) {
    OSTREL_FIELDS(supportPhysicExit, contextPoint, exitCommandPath, dynamicPanel, menuName, immediatelyRelease);
    OSTREL_WRITE_ONLY(Command);
}

void MenuPanelItem::CreateBinding() {
    // With no path nothing is bound, and unless a command is set directly, `OnPhysicExit` does
    // nothing.
    if (!exitCommandPath.empty()) {
        Bind(exitCommandPath, "Command", ControlFlags::ResetTargetValue);
    }
}

Ref<SceneObject> MenuPanelItem::ContextOrigin() const {
    return contextPoint ? contextPoint.Get() : &Node();
}

void MenuPanelItem::OnPhysicExit() {
    if (IsBound() && command && command->CanExecute()) {
        command->Execute();
    }
}

void MenuPanelItem::RecyclePanel() {
    Node().SetActive(false);
    if (!IsDynamic()) {
        return;
    }
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    // The manager is told before the panel may be destroyed, since it is handed the object itself.
    screens->RecyclePanel(Node(), menuName);
    if (dynamicPanel == PanelType::Destroy) {
        Node().Destroy();
    } else {
        screens->LeaveToSweep(Node());
        screens->UnloadUnusedResources();
    }
}

} // namespace ostrel
