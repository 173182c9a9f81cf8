/*
 * Opens and closes message boxes by name, with a stack of the open ones and a list of those
 * waiting their turn. Each name has an item with its view model, callbacks and panel. The panel
 * may arrive later from the screen manager, and the arguments wait in the item until then. Queued
 * boxes are opened one at a time by the update, through the same path as direct ones. Closing runs
 * the callbacks around the removal from the stack, and retiring the queue entry lets the next box
 * open.
 */
#include "client/presentation/boxes/MessageBoxManager.h"

#include "client/presentation/localization/Localization.h"
#include "client/presentation/rewards/RewardBalloons.h"
#include "client/presentation/screens/MenuPanelItem.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/render/PaintAhead.h"
#include "framework/binding/IDataContext.h"
#include "server/state/save/DatabaseService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

constexpr int firstLevelUp = 2;
constexpr std::string_view firstLevelUpGuideStep = "133";

void ReportLevelUpSeen() {
    const Ref<Player>& player = DatabaseService::Instance().FindPlayer();
    // Closing the box at any other level reports nothing.
    if (player && player->EcologyTreeState()->EcologyLevel() == firstLevelUp) {
        OstrelAnalyticsManager::Instance()->SendGuide(firstLevelUpGuideStep);
    }
}

void CloseBalloon(const Ref<RewardBalloon>& balloon) {
    if (balloon) {
        balloon->Close();
    }
}

void AfterClosing(const std::string& name) {
    if (name == MainMenuStateName::LevelUpMessageBox) {
        ReportLevelUpSeen();
    } else if (name == MainMenuStateName::DailyMissionMessageBox) {
        CloseBalloon(DailyMissionShoppingBox::Instance());
    } else if (name == MainMenuStateName::MailMessageBox) {
        CloseBalloon(MailShoppingBox::Instance());
    }
}

void ClosePanelOf(MessageBoxItem& item, const std::string& name) {
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    const Ref<SceneObject> panel = item.panel;
    if (!panel) {
        // The panel has not arrived yet. Dropping the arguments and cancelling the opening keeps
        // the box from appearing after it was closed.
        item.pendingArgs.reset();
        screens->CancelOpening(name);
        return;
    }
    screens->ClosePanel(panel->Name());
    // Such a panel is forgotten, so the next Open has to bind it again. Other panels stay bound
    // and are shown directly.
    if (panel->Find<MenuPanelItem>()) {
        item.panel = nullptr;
    }
}

} // namespace

OSTREL_REFLECT(MessageBoxManager) {
    OSTREL_FIELDS(messageBoxList, pasue, loadAhead);
    OSTREL_READ_ONLY(CurrentOpenMSG);
}

void MessageBoxManager::Initalize() {
    SetInstance(this);
    messageBoxPendingList.Clear();
    msgboxNameStack.Clear();
    // The items also hold the handlers from RegisterStateEvent, so handlers registered before this
    // point are lost.
    nameDictionary.Clear();
    for (const Weak<SceneObject>& panel : messageBoxList) {
        panel->SetActive(false);
        if (!BindPanel(*FindOrAddItem(panel->Name()), *panel)) {
            return;
        }
    }
}

void MessageBoxManager::OnStart() {
    if (!loadAhead.IsEmpty()) {
        StartRoutine(LoadAhead());
    }
}

Routine MessageBoxManager::LoadAhead() {
    for (const std::string& folder : loadAhead) {
        for (const std::string& path : Resources::Instance().ListFiles(folder)) {
            // Spreads the loading out, one file a frame, so that a long list does not stall a
            // single frame.
            co_await NextFrame();
            Resources::Instance().Load<SceneObject>(path);
        }
    }
    // And the glyphs of whatever they may say.
    for (const auto& [id, text] : Localization::Instance().Texts()) {
        PaintAhead::Instance().Foresee(text);
    }
}

Ref<MessageBoxItem> MessageBoxManager::FindOrAddItem(std::string_view name) {
    // Indexing adds an empty reference for a new name, and it is filled at once, so no null item
    // stays behind.
    Ref<MessageBoxItem>& item = nameDictionary[name];
    if (!item) {
        item = New<MessageBoxItem>();
    }
    return item;
}

Ref<MessageBoxItem> MessageBoxManager::ItemNamed(std::string_view name) const {
    const Ref<MessageBoxItem> item = GetMessageBoxItem(name);
    if (!item) {
        Log::Error("Invalid message box name {0}", name);
    }
    return item;
}

bool MessageBoxManager::BindPanel(MessageBoxItem& item, SceneObject& panel) {
    item.panel = &panel;
    const Ref<IDataContext> dataContext = panel.Find<IDataContext>();
    if (!dataContext) {
        Log::ErrorAt(&panel, "MessageBox need data context");
        return false;
    }
    dataContext->SetSource(item.viewModel);
    item.viewModel->ClosingCallback = {this, &MessageBoxManager::OnClosing};
    item.viewModel->owner = &item;
    return true;
}

void MessageBoxManager::Open(const std::string& name, const MessageBoxArgs& args) {
    // At scale 0, waits in scaled time would never end, so time is set running again for all boxes
    // but this one.
    if (App().Time().Scale() == 0 && name != MainMenuStateName::RemoveEntityMessageBox) {
        App().Time().SetScale(1);
    }
    if (name == currentOpenMSG) {
        return Log::Error("Enter {0} multiple times ", name);
    }
    const Ref<MessageBoxItem> item = FindOrAddItem(name);
    // Decides who shows the box: a bound panel is shown and announced here, while a missing one
    // leaves its arguments for OnPanelCreated, which does both.
    const bool hasPanel = item->panel != nullptr;
    item->resultCallback = args.resultCallback;
    item->delayedCallback = args.delayedCallback;
    item->failedCallback = args.failedCallback;
    if (hasPanel) {
        item->viewModel->Show(args);
    } else {
        item->pendingArgs = args;
    }
    VirtualOpen(name);
    if (hasPanel) {
        item->OpenState();
    }

    // On the stack first, so that a load that fails at once takes it off again.
    msgboxNameStack.Push(name);
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    screens->OpenPanel(name, {this, &MessageBoxManager::OnPanelCreated}, {this, [this, name] { OnLoadFailed(name); }});
    // A panel that the item has forgotten may still be registered, and then nothing is loaded.
    if (const Ref<SceneObject> panel = screens->GetPanel(name); panel && !hasPanel) {
        OnPanelCreated(*panel);
    }
    EnterMsgBox(name);
}

void MessageBoxManager::OnPanelCreated(SceneObject& panel) {
    const Ref<MessageBoxItem> item = FindOrAddItem(panel.Name());
    if (BindPanel(*item, panel)) {
        // Taking the arguments out ensures that they are used once. A panel that arrives without
        // any gets the dummy ones.
        item->viewModel->Show(std::exchange(item->pendingArgs, {}).value_or(ScreenStates::DummyMsgboxArgs));
        item->OpenState();
    }
}

// Undoes what Open did: arguments, callbacks, stack entry, queue entry and current name. If the
// name stayed current, the next Open of this box would be refused as a repeat. The failure
// callback runs last, so it may open a box itself.
void MessageBoxManager::OnLoadFailed(const std::string& name) {
    const Ref<MessageBoxItem> item = FindOrAddItem(name);
    item->pendingArgs.reset();
    item->resultCallback = item->delayedCallback = nullptr;
    msgboxNameStack.RemoveAll(name);
    RetirePending(name);
    if (currentOpenMSG == name) {
        VirtualOpen(msgboxNameStack.Peek());
    }
    if (const Action failed = std::exchange(item->failedCallback, nullptr)) {
        failed();
    }
}

void MessageBoxManager::VirtualOpen(const std::string& name) {
    currentOpenMSG = name;
    OnMessageBoxChanged(name);
}

// The name is taken by value, so it stays valid while callbacks change the stack and the current
// name.
void MessageBoxManager::Close(std::string name, bool isCallback, MessageBoxResult result) {
    const Ref<MessageBoxItem> item = ItemNamed(name);
    if (!item) {
        return;
    }
    // A callback is taken out before it runs, since it may close this box or open it again.
    const auto answer = [&](MessageBoxArgs::ResultCallback& callback) {
        if (isCallback) {
            std::exchange(callback, nullptr)(result);
        }
    };
    item->CloseState();
    // Cleared before the first callback, which may then open this same box again without being
    // refused.
    if (name == currentOpenMSG) {
        currentOpenMSG.clear();
    }
    answer(item->resultCallback);
    OnMessageBoxChanged(name);
    ClosePanelOf(*item, name);
    // The result callback may have closed this box itself and emptied the stack. Nothing is left
    // to remove then, and the rest is skipped.
    if (msgboxNameStack.IsEmpty()) {
        return;
    }
    LeaveStack(name);
    answer(item->delayedCallback);
    AfterClosing(name);
}

void MessageBoxManager::LeaveStack(const std::string& name) {
    if (name != msgboxNameStack.Peek()) {
        Log::Warning("The message box is not on the top of the stack :{0}", name);
    }
    msgboxNameStack.RemoveAll(name);
    // With A under B, closing B makes A current, and closing A leaves B current. Once the stack is
    // empty, the current name changes only if it is still this box, since a callback may have set
    // another.
    if (!msgboxNameStack.IsEmpty() || currentOpenMSG == name) {
        currentOpenMSG = msgboxNameStack.Peek();
    }
}

std::string MessageBoxManager::FrontBoxName() const {
    // The open box from the queue comes before the top of the stack, even when another box was
    // opened over it.
    return curPendingMsgBoxItem ? curPendingMsgBoxItem->messageBoxName : msgboxNameStack.Peek();
}

void MessageBoxManager::CloseCurrentMessagebox(bool isCallback, MessageBoxResult result) {
    if (!msgboxNameStack.IsEmpty()) {
        ClosePending(FrontBoxName(), isCallback, result);
    }
}

void MessageBoxManager::OnClosing(Object*, MessageBoxResult result) {
    // The sender is not looked at; the answer goes to whichever box is in front.
    CloseCurrentMessagebox(true, result);
}

void MessageBoxManager::PendingOpen(const std::string& name, const MessageBoxArgs& args, int priority) {
    if (name.empty()) {
        return;
    }
    const Ref<MessageBoxPendingItem> entry = New<MessageBoxPendingItem>();
    entry->messageBoxName = name;
    entry->args = args;
    entry->priority = priority;
    // Only queued here; the box opens in a later update, so calling this from a callback does not
    // nest one opening in another.
    messageBoxPendingList.Add(entry);
}

void MessageBoxManager::ClosePending(std::string name, bool isCallback, MessageBoxResult result) {
    // Close comes first, so the queue stays held while the callbacks run.
    Close(name, isCallback, result);
    RetirePending(name);
}

void MessageBoxManager::RetirePending(const std::string& name) {
    if (curPendingMsgBoxItem && curPendingMsgBoxItem->messageBoxName == name) {
        // Both have to go: the mark holds up the queue, and an entry left in the list would be
        // opened again. Other entries waiting under the same name keep their turn.
        messageBoxPendingList.Remove(std::exchange(curPendingMsgBoxItem, nullptr));
    }
}

void MessageBoxManager::OnUpdate() {
    if (pasue || messageBoxPendingList.IsEmpty() || curPendingMsgBoxItem) {
        return;
    }
    messageBoxPendingList.SortBy([](const Ref<MessageBoxPendingItem>& entry) { return entry->priority; });
    // Marked before Open, because a load can fail at once and OnLoadFailed finds the entry by this
    // mark. The entry stays in the list until it is retired.
    curPendingMsgBoxItem = messageBoxPendingList.First();
    Open(curPendingMsgBoxItem->messageBoxName, curPendingMsgBoxItem->args);
}

MessageBoxExitResult MessageBoxManager::PhysicExitCurrentMessageBox() {
    if (msgboxNameStack.IsEmpty()) {
        return MessageBoxExitResult::NoMessageBox;
    }
    const std::string name = FrontBoxName();
    if (!CheckMessageBoxSupportPhysicExit(name)) {
        return MessageBoxExitResult::IgnoreExit;
    }
    // The panel may handle the exit itself. Only if it does not is the box closed, with its
    // callbacks told Cancel.
    if (!TryDoPhysicExit(name)) {
        ClosePending(name, true, MessageBoxResult::Cancel);
    }
    return MessageBoxExitResult::Success;
}

bool MessageBoxManager::CheckMessageBoxSupportPhysicExit(std::string_view name) const {
    const Ref<MessageBoxItem> item = ItemNamed(name);
    return item && item->panel && ScreenManagerEx::Instance()->CheckPanelSupportPhysicExit(name);
}

bool MessageBoxManager::TryDoPhysicExit(std::string_view name) {
    const Ref<MessageBoxItem> item = ItemNamed(name);
    return item && item->panel && ScreenManagerEx::Instance()->TryDoPhysicExit(name);
}

void MessageBoxManager::RegisterStateEvent(const std::string& name, const Action& open, const Action& close) {
    // An unknown name only causes a warning: the handlers are still kept, in a new item, and run
    // if a box of that name opens.
    if (!nameDictionary.Contains(name) && !Resources::Instance().Exists(ScreenManagerEx::TemplatePath(name))) {
        Log::Warning("Unknown panel state {0}", name);
    }
    const Ref<MessageBoxItem> item = FindOrAddItem(name);
    item->OpenState.Add(open);
    item->CloseState.Add(close);
}

void MessageBoxManager::UnregisterStateEvent(const std::string& name, const Action& open, const Action& close) {
    const Ref<MessageBoxItem> item = GetMessageBoxItem(name);
    if (!item) {
        return Log::Error("Unknown panel state {0}", name);
    }
    item->OpenState.Remove(open);
    item->CloseState.Remove(close);
}

} // namespace ostrel
