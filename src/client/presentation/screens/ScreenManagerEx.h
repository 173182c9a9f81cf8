#pragma once

#include "client/presentation/screens/ListStack.h"
#include "client/presentation/screens/ScreenState.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class Animator;
class CanvasSortingGroup;
class MenuPanelItem;

/// Decides which panels are visible: it keeps the stack of screen states, loads, opens and closes panels, and orders
/// them. It also owns the lock on the pointer and the back key.
class ScreenManagerEx : public Component, public SceneSingleton<ScreenManagerEx> {
    OSTREL_OBJECT(ScreenManagerEx, Component)
public:
    using PanelCallback = Callback<void(SceneObject&)>;

    static constexpr int MaxReferenceCount = 5;

    /// The template that a panel which is not in the scene is loaded from.
    static std::string TemplatePath(std::string_view panelName) { return Format("Menu/{0}", panelName); }

    /// Hides the scene's panels and enters the start state.
    void Initialize();

    /// Replaces the top state.
    void ChangeState(const std::string& name);
    /// A state that is in the stack already moves to its top.
    void PushState(const std::string& name);
    void PopState();
    int StateStackCount() const { return stateStack.Count(); }
    std::string GetPeekStateName() const { return stateStack.Peek(); }
    std::string GetAnalyticsMenuName() const;

    void RegisterStateEvent(std::string_view name, const Action& enter, const Action& exit);
    void UnregisterStateEvent(std::string_view name, const Action& enter, const Action& exit);
    void RegisterMementoStateEvent(std::string_view name, const Action& handler);
    void UnregisterMementoStateEvent(std::string_view name, const Action& handler);
    void RestoreMementoState(std::string_view name);
    StateMemento GetStateMemento() const;
    void SetStateStackMemento(const StateMemento& memento);

    /// These two leave the drawing orders as they are.
    void OpenPanel(SceneObject& panel);
    void ClosePanel(SceneObject& panel);
    /// Loads the panel if it is not registered; only then does one of the two handlers run.
    void OpenPanel(const std::string& name, PanelCallback onLoaded = {}, Action onFailed = {});
    void ClosePanel(const std::string& name);
    void TogglePanel(const std::string& name);
    /// Leaves a panel closed that is still loading; false when it is not loading.
    bool CancelOpening(std::string_view name);
    /// Null when none of that name is registered.
    Ref<SceneObject> GetPanel(std::string_view name) const { return panelNameDictionary.Get(name); }
    bool IsPanelOpened(SceneObject& panel) const;
    bool IsPanelOpened(std::string_view name) const;

    /// Both unregister a dynamic panel. The first also has it released; the second takes it off that state's list.
    void RecyclePanel(SceneObject& panel, MenuPanelItem& menuPanelItem);
    void RecyclePanel(SceneObject& panel, std::string_view menuName);
    void LeaveToSweep(SceneObject& panel) { unusedPanels.Add(&panel); }
    /// Every sixth call sweeps the unused panels away.
    void UnloadUnusedResources();

    /// The pointer works while every key holds true.
    void SetInputState(std::string_view key, bool value);

    bool CheckPanelSupportPhysicExit(std::string_view name) const;
    /// False when the panel has no `MenuPanelItem`.
    bool TryDoPhysicExit(std::string_view name);
    /// What the back key does when no box is open; false when that is nothing.
    bool PhysicExitCurrentMenu();

    Event<const std::string&> EnterMenu;
    ResultEvent<int> GetRespawnLevel;
    /// The back key, when neither a box nor a menu is open to leave.
    Event<> BackOnTheMap;

private:
    struct PanelItem : Object {
        Weak<SceneObject> panel;
        Weak<CanvasSortingGroup> sortingGroup;
        Weak<MenuPanelItem> menuPanelItem;
        /// Changes the moment that an opening or closing starts.
        bool opened = false;
    };

    /// What is to happen once a panel has loaded.
    struct PanelLoad {
        bool open = false;
        PanelCallback onLoaded;
        Action onFailed;
        std::string stateToShow;
    };

    void OnUpdate() override;
    void OnDisable() override { SetInstance(nullptr); }
    void OnDestroy() override;

    template <class... Args>
    void Trace(std::string_view pattern, const Args&... args) const {
        if (enableDebug) {
            Log::Info(pattern, args...);
        }
    }

    bool CheckState(std::string_view name) const;
    ScreenState* StateForHandlers(std::string_view name);
    void DoChangeState(const std::string& name);
    void ShowOnly(const List<Weak<SceneObject>>& wanted);

    void Register(SceneObject& panel);
    void Unregister(SceneObject& panel);
    /// These three log an error for a panel that is not registered, and give null.
    Ref<SceneObject> PanelNamed(std::string_view name) const;
    Ref<PanelItem> ItemOf(SceneObject& panel) const;
    Ref<MenuPanelItem> MenuItemOf(std::string_view name) const;
    PanelLoad& BeginLoad(const std::string& name);
    Routine Load(std::string name);
    Routine EnableInput();
    Routine DisablePanel(Ref<PanelItem> item, Weak<Animator> animator);
    void FinishClosing(const PanelItem& item);
    void SetOwnInputState(bool value) { SetInputState("ScreenManagerEx", value); }
    void RefreshOpenList();
    void ApplySortingOrder();
    Routine Sweep();

    std::string startState;
    List<Weak<SceneObject>> panels;
    List<ScreenState> screenStates;
    /// For a panel's closing animation, in scaled seconds.
    float maxWaitTime = 10;
    int panelOrderStep = 10;
    /// The parent of the panels that are loaded.
    Weak<SceneObject> rootCanvas;
    bool enableDebug = false;

    Dictionary<std::string, ScreenState> stateDictionary;
    ListStack<std::string> stateStack;
    OptionalString currentState;
    Dictionary<std::string, Weak<SceneObject>> panelNameDictionary;
    Dictionary<Ref<SceneObject>, Ref<PanelItem>> panelItemDictionary;
    Dictionary<std::string, PanelLoad> loads;
    /// From the back to the front, as of the last refresh.
    List<Ref<PanelItem>> openList;
    Dictionary<std::string, bool> inputModifier;
    List<Weak<SceneObject>> unusedPanels;
    bool unloading = false;
    int referenceCount = 0;
};

} // namespace ostrel
