/*
 * Drives the two mailbox pages, system mail and friends' letters, from lists that GameStateManager
 * holds; what is kept here is the page, the two selections and weak links to the views. What the
 * views show is largely computed on each read, so a method that changes something it depends on
 * has to raise the property names itself. Commands change the page or selection, open or close
 * boxes, or send requests through ClientService. Changes in the lists come back through the
 * handlers that Initialize subscribes and Release removes.
 */
#include "client/panels/mail/MailViewModel.h"

#include "client/panels/mail/FriendMailItemModel.h"
#include "client/panels/mail/MailFriendItemModel.h"
#include "client/panels/mail/SystemMailItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/GameStateManager.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

/// How long the camera takes to reach the mailbox.
constexpr float cameraMoveTime = 0.3f;

bool IsNewLetter(const Ref<FriendMailItemModel>& letter) {
    return letter->CurFriendMailState() == FriendMailItemModel::FriendMailState::New;
}

GameStateManager& Mirror() {
    return GameStateManager::Instance();
}

} // namespace

OSTREL_REFLECT(MailViewModel) {
    OSTREL_READ_ONLY(SystemMailItemModels, MailFriendItemModels, SelectAnyMailFriendItemModel, HasSystemMail,
                     HasNewSystemMail, HasNewFriendMail, HasNewMail, NewMailDesc, ShowReceiveAllButton,
                     ShowDeleteAllButton, ShowNoMailHint, ShowReturn, RootTransform);
    OSTREL_READ_WRITE(CurMailPage, SystemMailItemModelsCollectionView, MailFriendItemModelsCollectionView,
                      SelectSystemMailItemModel, SelectMailFriendItemModel);
    OSTREL_COMMANDS(OpenCommand, NewMailCommand, GotoMailCommand, CloseCommand, CloseFriendMailCommand,
                    SystemMailPageCommand, FriendMailPageCommand, ReadNewLetterCommand, DeleteAllCommand,
                    ReceiveAllCommand);
}

void MailViewModel::Initialize() {
    Mirror().SystemMailItemModels()->CollectionChanged.Add(this, &Self::OnSystemMailsChanged);
    Mirror().MailFriendItemModels()->CollectionChanged.Add(this, &Self::OnFriendsChanged);
    for (const auto& [id, letter] : *Mirror().FriendMailItemModelsDic()) {
        letter->WatchArrival();
    }
    // The subscriptions report later changes only, so what is already in the lists is announced
    // once here.
    NotifyPropertyChanged("HasNewMail");
}

void MailViewModel::Release() {
    Mirror().SystemMailItemModels()->CollectionChanged.Remove(this, &Self::OnSystemMailsChanged);
    Mirror().MailFriendItemModels()->CollectionChanged.Remove(this, &Self::OnFriendsChanged);
}

const Ref<ObservableList<MailViewModel::SystemMail>>& MailViewModel::SystemMailItemModels() const {
    return Mirror().SystemMailItemModels();
}

const Ref<ObservableList<MailViewModel::Friend>>& MailViewModel::MailFriendItemModels() const {
    return Mirror().MailFriendItemModels();
}

// What the views show

bool MailViewModel::HasSystemMail() const {
    return !SystemMailItemModels()->IsEmpty();
}

bool MailViewModel::HasNewSystemMail() const {
    const DateTime now = TimeUtility::Now();
    // A mail whose SendTime lies ahead of the clock does not count yet, even with its flag set: at
    // 10:00, one dated 10:05 leaves the result false.
    return SystemMailItemModels()->Items().Any(
        [&](const SystemMail& mail) { return mail->NewFlag() && mail->SendTime() <= now; });
}

bool MailViewModel::HasNewFriendMail() const {
    return MailFriendItemModels()->Items().Any(
        [](const Friend& pal) { return pal->FriendMailItemModels()->Items().Any(IsNewLetter); });
}

std::string MailViewModel::NewMailDesc() const {
    int count = SystemMailItemModels()->Items().Where([](const SystemMail& mail) { return mail->NewFlag(); }).Count();
    for (const Friend& pal : *MailFriendItemModels()) {
        count += pal->FriendMailItemModels()->Items().Where(IsNewLetter).Count();
    }
    return Localized("Mail.NewMailDesc", count);
}

// Decides between the two buttons of the system page. One unread or unclaimed mail among five
// shows receive-all; once all five are read and claimed, delete-all shows instead; with no mail,
// neither does.
bool MailViewModel::AnyUnclaimedOrNew() const {
    return SystemMailItemModels()->Items().Any(
        [](const SystemMail& mail) { return mail->Unclaimed() || mail->NewFlag(); });
}

bool MailViewModel::ShowReceiveAllButton() const {
    return curMailPage == MailPage::System && AnyUnclaimedOrNew();
}

bool MailViewModel::ShowDeleteAllButton() const {
    return curMailPage == MailPage::System && HasSystemMail() && !AnyUnclaimedOrNew();
}

bool MailViewModel::ShowNoMailHint() const {
    if (curMailPage == MailPage::System) {
        return !HasSystemMail();
    }
    // The view's filter hides friends without an arrived letter, so the hint looks for arrived
    // letters, not for friends.
    return !MailFriendItemModels()->Items().Any([](const Friend& pal) { return pal->AnyValidMail(); });
}

// Depends on the page, the friend and that friend's open letter. The last changes inside
// MailFriendItemModel, which raises ShowReturn through the panel.
bool MailViewModel::ShowReturn() const {
    return curMailPage == MailPage::Friend && selectMailFriendItemModel &&
           selectMailFriendItemModel->SelectAnyFriendMailItemModel();
}

Ref<SceneObject> MailViewModel::RootTransform() const {
    const Ref<TileMapGridRoot> map = TileMapGridRoot::Instance();
    return map ? map->entityObjRoot.Get() : nullptr;
}

// Pages and selections

void MailViewModel::SetCurMailPage(MailPage value) {
    // Setting the page that is already current returns here and selects nothing.
    // ShowDeleteAllButton and ShowReceiveAllButton depend on the page too, but are raised by the
    // callers.
    if (!SetProperty(curMailPage, value, "CurMailPage")) {
        return;
    }
    NotifyPropertiesChanged({"ShowNoMailHint", "ShowReturn"});
    if (value == MailPage::System && !selectSystemMailItemModel) {
        SelectLastMail();
    }
}

// Last means last in the stored list, not in the sorted view. Going through the mail's own command
// also sends its read request, so an automatic selection counts as reading for the server.
void MailViewModel::SelectLastMail() const {
    const auto& mails = SystemMailItemModels()->Items();
    if (!mails.IsEmpty()) {
        const SystemMail last = mails.Last();
        last->SelectCommand();
    }
}

void MailViewModel::SetSelectSystemMail(const SystemMail& mail) {
    SetSelectSystemMailItemModel(mail);
    NotifyPropertyChanged("SelectSystemMailItemModel");
}

void MailViewModel::SetSelectSystemMailItemModel(const SystemMail& value) {
    if (SetProperty(selectSystemMailItemModel, value, "SelectSystemMailItemModel")) {
        // Each mail works out IsSelected by comparing itself with the selection, so all are told,
        // over a copy in case a handler alters the list.
        for (const SystemMail& mail : List(SystemMailItemModels()->Items())) {
            mail->PublicNotifyPropertyChanged("IsSelected");
        }
    }
    NotifyPropertiesChanged({"ShowDeleteAllButton", "ShowReceiveAllButton"});
}

void MailViewModel::SetSelectMailFriendItemModel(const Friend& value) {
    if (!SetProperty(selectMailFriendItemModel, value, "SelectMailFriendItemModel")) {
        return;
    }
    NotifyPropertiesChanged({"SelectAnyMailFriendItemModel", "ShowNoMailHint", "ShowReturn"});
    for (const Friend& pal : List(MailFriendItemModels()->Items())) {
        pal->PublicNotifyPropertyChanged("Select");
    }
}

void MailViewModel::SetSystemMailItemModelsCollectionView(Ref<ICollectionView> value) {
    systemView = value;
    if (value) {
        value->Sort = &CompareSendTime;
        value->Refresh();
    }
}

void MailViewModel::SetMailFriendItemModelsCollectionView(Ref<ICollectionView> value) {
    if (const Ref<ICollectionView> previous = friendView) {
        previous->Filter = nullptr;
    }
    friendView = value;
    if (value) {
        value->Filter = [](const Value& item) {
            const auto pal = item.As<Friend>();
            return pal && pal->AnyValidMail();
        };
    }
    RefreshMailFriendItemModelsCollectionView();
}

// Values that are not system mails compare as equal. Otherwise the older one returns 1: 10:00
// against 12:00 gives 1 and goes behind.
int MailViewModel::CompareSendTime(const Value& first, const Value& second) {
    const auto a = Cast<SystemMailItemModel>(first.GetObject());
    const auto b = Cast<SystemMailItemModel>(second.GetObject());
    if (!a || !b || a->SendTime() == b->SendTime()) {
        return 0;
    }
    return a->SendTime() < b->SendTime() ? 1 : -1;
}

// MailFriendItemModel calls this after refreshing its own thread, since a first arrived letter
// brings the friend into the filtered list.
void MailViewModel::RefreshMailFriendItemModelsCollectionView() {
    if (const Ref<ICollectionView> view = friendView) {
        view->Refresh();
    }
    NotifyPropertiesChanged({"ShowNoMailHint", "HasNewFriendMail", "HasNewMail"});
}

void MailViewModel::RefreshSystemMailState() {
    NotifyPropertiesChanged({"ShowDeleteAllButton", "ShowReceiveAllButton", "HasNewSystemMail", "HasNewMail"});
}

void MailViewModel::OnSystemMailsChanged(Object&, const Change& change) {
    NotifyPropertiesChanged({"ShowNoMailHint", "HasSystemMail", "ShowDeleteAllButton", "ShowReceiveAllButton",
                             "HasNewSystemMail", "HasNewMail"});
    if (const Ref<ICollectionView> view = systemView) {
        view->Refresh();
    }
    const bool addOrRemove = change.Action() == NotifyCollectionChangedAction::Add ||
                             change.Action() == NotifyCollectionChangedAction::Remove;
    // A mail that is already selected is left alone; only an empty selection is filled, and not on
    // other actions such as a reset.
    if (addOrRemove && !selectSystemMailItemModel) {
        SelectLastMail();
    }
}

void MailViewModel::OnFriendsChanged(Object&, const Change&) {
    NotifyPropertiesChanged({"HasNewFriendMail", "HasNewMail"});
}

// Commands

void MailViewModel::OpenCommand() {
    SetCurMailPage(MailPage::System);
    MessageBoxManager::Instance()->Open(MainMenuStateName::MailMessageBox);
    // If the page was System already, SetCurMailPage did nothing, so the routine makes up for the
    // missing selection one frame later.
    TimeService::Instance()->StartTask(this, OpenNextFrame());
}

Routine MailViewModel::OpenNextFrame() {
    co_await NextFrame();
    SetCurMailPage(MailPage::System);
    if (!selectSystemMailItemModel) {
        SelectLastMail();
    }
    if (const SystemMail selected = selectSystemMailItemModel) {
        // All of the mail's properties are raised again, so that views bound during the frame that
        // has passed read it in full.
        selected->PublicNotifyAllPropertiesChanged();
    }
    NotifyPropertiesChanged({"ShowDeleteAllButton", "ShowReceiveAllButton", "HasNewMail"});
}

void MailViewModel::NewMailCommand() {
    // The count is taken when the text is read, and the refresh methods here do not raise it, so
    // it is raised just before the box opens.
    NotifyPropertyChanged("NewMailDesc");
    MessageBoxManager::Instance()->Open(MainMenuStateName::NewMailMessageBox);
}

void MailViewModel::GotoMailCommand() {
    const Vector3 mailbox = CustomProjectSetting::Config().mailBoxPosition;
    TileMapGridRoot::Instance()->CameraMoveTo({mailbox.x, mailbox.y, 0}, cameraMoveTime);
    MessageBoxManager::Instance()->CloseCurrentMessagebox(false, MessageBoxResult::Cancel);
}

void MailViewModel::CloseCommand() {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    const std::string& current = boxes->CurrentOpenMSG();
    // The command can come while some other box is current; only the mailbox's own two are closed
    // by it.
    if (current == MainMenuStateName::MailMessageBox || current == MainMenuStateName::NewMailMessageBox) {
        boxes->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
        NotifyPropertyChanged("HasNewMail");
    }
}

// Leaves the letter but keeps the friend selected, so ShowReturn turns false while the page and
// the thread stay.
void MailViewModel::CloseFriendMailCommand() {
    if (selectMailFriendItemModel && selectMailFriendItemModel->SelectAnyFriendMailItemModel()) {
        selectMailFriendItemModel->SetSelectFriendMailItemModel(nullptr);
    }
}

void MailViewModel::SystemMailPageCommand() {
    // Date is worked out from SendTime at each read and a record change does not raise it, so
    // entering the page has the views read it again.
    for (const SystemMail& mail : List(SystemMailItemModels()->Items())) {
        mail->PublicNotifyPropertyChanged("Date");
    }
    SetCurMailPage(MailPage::System);
    NotifyPropertiesChanged({"ShowDeleteAllButton", "ShowReceiveAllButton"});
}

void MailViewModel::FriendMailPageCommand() {
    for (const Friend& pal : List(MailFriendItemModels()->Items())) {
        for (const Ref<FriendMailItemModel>& letter : List(pal->FriendMailItemModels()->Items())) {
            letter->PublicNotifyPropertyChanged("Date");
        }
        pal->PublicNotifyPropertyChanged("Date");
    }
    SetCurMailPage(MailPage::Friend);
    NotifyPropertiesChanged({"ShowDeleteAllButton", "ShowReceiveAllButton"});
}

void MailViewModel::ReadNewLetterCommand() {
    FriendMailPageCommand();
    for (const Friend& pal : List(MailFriendItemModels()->Items())) {
        // Searches the friends and their threads in stored order, not in the order of the views.
        // The friend is selected before the letter; with nothing new, only the page changes.
        if (const Ref<FriendMailItemModel> letter = pal->FriendMailItemModels()->Items().FirstWhere(IsNewLetter)) {
            pal->SelectCommand();
            letter->SelectCommand();
            return;
        }
    }
}

void MailViewModel::DeleteAllCommand() {
    ClientService::Instance().ServerService()->DeleteAllSystemMail();
    SetSelectSystemMailItemModel(nullptr);
}

void MailViewModel::ReceiveAll() {
    for (const SystemMail& mail : List(SystemMailItemModels()->Items())) {
        // The selected mail takes the single route, with its own balloon, icon and request. The
        // others play their effects, mark their records and rely on the request after the loop.
        // With four uncollected mails and one selected, that is one ReceiveCommand and three
        // OnReceiveAll.
        if (mail == selectSystemMailItemModel) {
            mail->ReceiveCommand();
        } else {
            mail->OnReceiveAll();
        }
    }
    ClientService::Instance().ServerService()->ReceiveAllSystemMailReward();
}

} // namespace ostrel
