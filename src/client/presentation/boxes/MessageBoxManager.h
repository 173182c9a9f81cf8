#pragma once

#include "client/presentation/boxes/MessageBoxViewModel.h"
#include "client/presentation/screens/ListStack.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

OSTREL_ENUM(MessageBoxExitResult, Success, NoMessageBox, IgnoreExit, Fail);

/// All that is known of the box of one name.
struct MessageBoxItem : Object {
    /// Null while the box has no live panel.
    Weak<SceneObject> panel;
    const Ref<MessageBoxViewModel> viewModel = New<MessageBoxViewModel>();
    MessageBoxArgs::ResultCallback resultCallback;
    MessageBoxArgs::ResultCallback delayedCallback;
    Action failedCallback;
    /// Of an opening that waits for its panel.
    std::optional<MessageBoxArgs> pendingArgs;
    Event<> OpenState;
    Event<> CloseState;
};

/// Shows message boxes by name, stacked, and tells their openers the answer. A box is a panel of the screen manager:
/// one of `messageBoxList`, or else loaded from "Menu/" + its name.
class MessageBoxManager : public Component, public SceneSingleton<MessageBoxManager> {
    OSTREL_OBJECT(MessageBoxManager, Component)
public:
    /// Registers the boxes that stand in the scene.
    void Initalize();

    void Open(const std::string& name, const MessageBoxArgs& args = {});
    void Close(std::string name, bool isCallback, MessageBoxResult result);
    void CloseCurrentMessagebox(bool isCallback, MessageBoxResult result);

    /// Queued boxes open one at a time, the smallest priority first.
    void PendingOpen(const std::string& name, const MessageBoxArgs& args = {}, int priority = 0);
    /// Closes a box, and retires it from the queue if it came from there.
    void ClosePending(std::string name, bool isCallback, MessageBoxResult result);
    void ClearPendingOpen() { messageBoxPendingList.Clear(); }

    MessageBoxExitResult PhysicExitCurrentMessageBox();
    bool CheckMessageBoxSupportPhysicExit(std::string_view name) const;
    bool TryDoPhysicExit(std::string_view name);

    void RegisterStateEvent(const std::string& name, const Action& open, const Action& close);
    void UnregisterStateEvent(const std::string& name, const Action& open, const Action& close);

    /// These two change the current name without any panel.
    void VirtualOpen(const std::string& name);
    void VirtualCloseCurrentMsgBox() { VirtualOpen({}); }

    /// Empty when no box is open.
    const std::string& CurrentOpenMSG() const { return currentOpenMSG; }
    /// False also in a scene without boxes.
    static bool IsAnyOpen() { return Instance() && !Instance()->CurrentOpenMSG().empty(); }
    const std::string& GetCurrentMsgBox() const { return currentOpenMSG; }
    ListStack<std::string>& MsgboxNameStack() { return msgboxNameStack; }
    Ref<MessageBoxItem> GetMessageBoxItem(std::string_view name) const { return nameDictionary.Get(name); }

    /// Holds the queue.
    bool pasue = false;
    /// Folders of templates that boxes are made of, loaded a frame at a time once the scene runs, so that their
    /// pictures are painted in spare time and not in the frame that first opens a box.
    List<std::string> loadAhead;
    Event<const std::string&> OnMessageBoxChanged;
    Event<const std::string&> EnterMsgBox;

private:
    struct MessageBoxPendingItem : Object {
        std::string messageBoxName;
        MessageBoxArgs args;
        int priority = 0;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { SetInstance(nullptr); }
    Routine LoadAhead();

    Ref<MessageBoxItem> FindOrAddItem(std::string_view name);
    /// Logs an error and gives null for an unknown name.
    Ref<MessageBoxItem> ItemNamed(std::string_view name) const;
    bool BindPanel(MessageBoxItem& item, SceneObject& panel);
    void OnPanelCreated(SceneObject& panel);
    void OnLoadFailed(const std::string& name);
    void OnClosing(Object* owner, MessageBoxResult result);
    void RetirePending(const std::string& name);
    void LeaveStack(const std::string& name);
    /// The queued box that is open, or else the top of the stack.
    std::string FrontBoxName() const;

    List<Weak<SceneObject>> messageBoxList;

    Dictionary<std::string, Ref<MessageBoxItem>> nameDictionary;
    ListStack<std::string> msgboxNameStack;
    std::string currentOpenMSG;
    List<Ref<MessageBoxPendingItem>> messageBoxPendingList;
    Ref<MessageBoxPendingItem> curPendingMsgBoxItem;
};

} // namespace ostrel
