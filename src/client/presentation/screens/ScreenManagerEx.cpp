/*
 * Runs the screens as a stack of named states. Initialize fills the dictionaries from the
 * reflected lists; ChangeState, PushState and PopState then edit stateStack and end in
 * DoChangeState, which raises the exit and enter events and hands the state's panels to ShowOnly.
 * The top of the stack is the state asked for, while currentState is the one last entered, so the
 * two differ while a dynamic panel loads. The back key is offered to the message box, then to the
 * menu, then to the map. The pointer lock combines the values recorded under separate keys.
 */
#include "client/presentation/screens/ScreenManagerEx.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/MenuPanelItem.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"

namespace ostrel {

// The states, the input lock and the back key. The panels are in ScreenPanels.cpp.

OSTREL_REFLECT(ScreenManagerEx) {
    OSTREL_FIELDS(startState, panels, screenStates, maxWaitTime, panelOrderStep, rootCanvas, enableDebug);
    type.Property("PeekStateName", &Self::GetPeekStateName);
}

void ScreenManagerEx::Initialize() {
    panelNameDictionary.Clear();
    panelItemDictionary.Clear();
    stateDictionary.Clear();
    stateStack.Clear();
    currentState.reset();

    // Register gives each panel a fresh item that counts as not opened. This has to come before
    // ChangeState below, because ShowOnly looks the items up to decide what to open.
    for (const Weak<SceneObject>& panel : panels) {
        Register(*panel);
        panel->SetActive(false);
    }
    for (const ScreenState& state : screenStates) {
        stateDictionary.Add(state.name, state);
    }
    // Set before the start state is entered, since DoChangeState reads dynamicPanel to decide
    // whether a panel must be loaded first.
    if (ScreenState* shop = stateDictionary.Find(ScreenStates::ShopMenu)) {
        shop->dynamicPanel = "CNShopMenu";
    }
    ChangeState(startState);
}

void ScreenManagerEx::ChangeState(const std::string& name) {
    if (!CheckState(name)) {
        return;
    }
    // Initialize gets here with an empty stack, so Peek and Pop must cope with one. Otherwise only
    // the top changes: A, B with C asked for becomes A, C.
    Trace("ChangeState: {0} => {1}", stateStack.Peek(), name);
    stateStack.Pop();
    stateStack.Push(name);
    DoChangeState(name);
}

void ScreenManagerEx::PushState(const std::string& name) {
    Trace("PushState: {0} => {1}", currentState.value_or(""), name);
    // Raised before the name is checked, so handlers can also receive a name that is no state, or
    // the one already on top.
    EnterMenu(name);
    if (!CheckState(name)) {
        return;
    }
    // With A, B, C in the stack and C on top, pushing A gives B, C, A. If C is temporary it is
    // dropped first, which gives B, A.
    if (name != stateStack.Peek()) {
        const ScreenState* top = stateDictionary.Find(stateStack.Peek());
        if (top && top->tag == ScreenStateTag::Temporary) {
            stateStack.Pop();
        }
        stateStack.Remove(name);
        stateStack.Push(name);
    }
    // Also runs when the state was on top already, so its exit and enter handlers run again.
    DoChangeState(name);
    // Coming back to the start state ends a pause; a time scale other than 0 is kept.
    if (name == startState && App().Time().Scale() == 0) {
        App().Time().SetScale(1);
    }
}

void ScreenManagerEx::PopState() {
    // One state has to remain below the popped one, because it is the one shown next.
    if (stateStack.Count() < 2) {
        return Log::Warning("Invalid operation. current state stack count {0}", stateStack.Count());
    }
    const std::string popped = stateStack.Pop();
    Trace("PopState: {0} => {1}", popped, stateStack.Peek());
    DoChangeState(stateStack.Peek());
}

bool ScreenManagerEx::CheckState(std::string_view name) const {
    const bool known = stateDictionary.Contains(name);
    if (!known) {
        Log::Warning("Invalid state name {0}", name);
    }
    return known;
}

void ScreenManagerEx::DoChangeState(const std::string& name) {
    if (!CheckState(name)) {
        return;
    }
    ScreenState& state = stateDictionary.At(name);
    if (!state.dynamicPanel.empty()) {
        const Ref<SceneObject> loaded = GetPanel(state.dynamicPanel);
        if (!loaded) {
            // Nothing is left or entered yet: the old panels stay until Load has registered the
            // new one and calls this method again. Requests for the same panel share one entry, so
            // the last state named is the one that counts.
            BeginLoad(state.dynamicPanel).stateToShow = name;
            return;
        }
        // Index 0 puts the panel behind the others. The check keeps it from being inserted again
        // on later visits.
        if (!state.panels.Contains(loaded)) {
            state.panels.Insert(0, loaded);
        }
    }
    if (currentState) {
        stateDictionary.At(*currentState).ExitState();
    }
    currentState = name;
    state.EnterState();
    // Panels destroyed since the last visit are null here and must be left out, because ShowOnly
    // dereferences its entries.
    ShowOnly(state.panels.Where([](const Weak<SceneObject>& panel) { return panel != nullptr; }));
}

std::string ScreenManagerEx::GetAnalyticsMenuName() const {
    const std::string top = stateStack.Peek();
    // These three get the respawn level as a suffix: MainMenu at level 2 gives "MainMenu_2", while
    // ShopMenu stays as it is.
    const bool isNumbered =
        top == ScreenStates::MainMenu || top == ScreenStates::DigMenu || top == ScreenStates::LevelMenu;
    return isNumbered ? Format("{0}_{1}", top, GetRespawnLevel()) : top;
}

ScreenState* ScreenManagerEx::StateForHandlers(std::string_view name) {
    ScreenState* state = stateDictionary.Find(name);
    if (!state) {
        Log::Error("Unknown panel state {0}", name);
    }
    return state;
}

// The handlers live in stateDictionary, which Initialize rebuilds, so they have to be registered
// after it.
void ScreenManagerEx::RegisterStateEvent(std::string_view name, const Action& enter, const Action& exit) {
    if (ScreenState* state = StateForHandlers(name)) {
        state->EnterState.Add(enter);
        state->ExitState.Add(exit);
    }
}

void ScreenManagerEx::UnregisterStateEvent(std::string_view name, const Action& enter, const Action& exit) {
    if (ScreenState* state = StateForHandlers(name)) {
        state->EnterState.Remove(enter);
        state->ExitState.Remove(exit);
    }
}

void ScreenManagerEx::RegisterMementoStateEvent(std::string_view name, const Action& handler) {
    if (ScreenState* state = StateForHandlers(name)) {
        state->MementoState.Add(handler);
    }
}

void ScreenManagerEx::UnregisterMementoStateEvent(std::string_view name, const Action& handler) {
    if (ScreenState* state = StateForHandlers(name)) {
        state->MementoState.Remove(handler);
    }
}

// Only runs the handlers; the stack and the visible panels are left alone.
void ScreenManagerEx::RestoreMementoState(std::string_view name) {
    if (CheckState(name)) {
        stateDictionary.At(name).MementoState();
    }
}

StateMemento ScreenManagerEx::GetStateMemento() const {
    StateMemento memento;
    memento.stateList = stateStack.ToList();
    memento.stateList.Reverse();
    return memento;
}

void ScreenManagerEx::SetStateStackMemento(const StateMemento& memento) {
    const std::string top = memento.stateList.First();
    stateStack.Clear();
    // The list has the top first, so it is pushed from its end. ChangeState then swaps the top for
    // itself, which enters the state and shows its panels.
    for (int i = memento.stateList.Count() - 1; i >= 0; --i) {
        stateStack.Push(memento.stateList[i]);
    }
    ChangeState(top);
}

void ScreenManagerEx::SetInputState(std::string_view key, bool value) {
    if (const bool* recorded = inputModifier.Find(key); recorded && *recorded == value) {
        return;
    }
    inputModifier.Set(key, value);
    // One false is enough to switch the pointer off. A key holds a value, not a count, so the last
    // call under a key decides for it.
    PointerDispatcher::Instance().SetEnabled(!inputModifier.Values().Contains(false));
}

void ScreenManagerEx::OnDestroy() {
    // The dispatcher outlives the scene, and the next scene knows nothing of this one's locks.
    PointerDispatcher::Instance().SetEnabled(true);
}

void ScreenManagerEx::OnUpdate() {
    if (!Input::Instance().BackReleased()) {
        return;
    }
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    if (!boxes || boxes->PhysicExitCurrentMessageBox() == MessageBoxExitResult::NoMessageBox) {
        if (!PhysicExitCurrentMenu()) {
            BackOnTheMap();
        }
    }
}

bool ScreenManagerEx::CheckPanelSupportPhysicExit(std::string_view name) const {
    const Ref<MenuPanelItem> menuItem = MenuItemOf(name);
    return menuItem && menuItem->SupportPhysicExit();
}

// Does not ask SupportPhysicExit; CheckPanelSupportPhysicExit is there for that.
bool ScreenManagerEx::TryDoPhysicExit(std::string_view name) {
    const Ref<MenuPanelItem> menuItem = MenuItemOf(name);
    if (menuItem) {
        menuItem->OnPhysicExit();
    }
    return menuItem != nullptr;
}

bool ScreenManagerEx::PhysicExitCurrentMenu() {
    if (stateStack.Count() < 2 || !CheckState(stateStack.Peek())) {
        return false;
    }
    const auto takesBackKey = [](const Weak<SceneObject>& panel) {
        const Ref<MenuPanelItem> menuItem = panel ? panel->Find<MenuPanelItem>() : nullptr;
        return menuItem && menuItem->SupportPhysicExit();
    };
    // A state in which no panel supports the back key keeps it from closing anything, even if
    // another open panel would take it.
    if (!stateDictionary.At(stateStack.Peek()).panels.Any(takesBackKey)) {
        return false;
    }
    // The search covers the whole open list, not just this state's panels, and starts at the back.
    // If no open panel takes the key, the state itself is left.
    if (const auto item = openList.FirstWhere([&](const Ref<PanelItem>& open) { return takesBackKey(open->panel); })) {
        item->menuPanelItem->OnPhysicExit();
    } else {
        PopState();
    }
    return true;
}

} // namespace ostrel
