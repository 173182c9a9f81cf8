/*
 * Presents one system mail to the views: the record is looked up by instance id, the parcel's JSON
 * becomes reward models, and changes of the record are passed on to the views, the mailbox panel
 * and analytics. Rewards are collected either singly, through ReceiveCommand, or in a sweep over
 * all mails, through OnReceiveAll. Both lead to HandOverRewards, whose handedOver flag stops a
 * second collection. The constructor subscribes to the record and Release unsubscribes.
 */
#include "client/panels/mail/SystemMailItemModel.h"

#include "client/panels/mail/MailViewModel.h"
#include "client/panels/rewards/RewardItemModel.h"
#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/rewards/RewardBalloons.h"
#include "client/world/GameStateManager.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "framework/utility/JsonExtension.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"
#include "server/state/StateMessage.h"
#include "server/state/TimeService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

/// Between the icons of one mail when everything is unwrapped at once, in game time.
constexpr float collectAllInterval = 0.1f;

IServerService& Server() {
    return *ClientService::Instance().ServerService();
}

} // namespace

OSTREL_REFLECT(SystemMailItemModel) {
    OSTREL_READ_ONLY(NestMessage, HasReward, HasGetReward, NewFlag, Title, Description, Date, IsSelected,
                     RewardItemModels, CollectRewardEvent, CollectAllIconName, CollectAllNumber);
    OSTREL_COMMANDS(SelectCommand, ReceiveCommand, DeleteCommand);
}

SystemMailItemModel::SystemMailItemModel(int64_t instanceID)
    : instanceID(instanceID), nestMessage(GameStateManager::Instance().StateMsg()->SystemMailItems().Get(instanceID)) {
    // Without a record the model still answers its getters: no parcel, nothing to collect, not
    // new, empty title and description.
    if (!nestMessage) {
        Log::Warning("No record for the mail {0}", instanceID);
        return;
    }
    nestMessage->PropertyChanged.Add(this, &Self::OnRecordChanged);
    for (const Reward& reward : ParseRewards(nestMessage->RewardsPool())) {
        const Ref<RewardItemModel> model = New<RewardItemModel>(reward);
        model->SetGray(HasGetReward());
        rewardItemModels->Add(model);
    }
}

// An empty pool and one that cannot be parsed both yield an empty list, the latter with a warning.
// HasReward still says true for the second, which is why ReceiveCommand has a path for a parcel
// without reward models.
List<Reward> SystemMailItemModel::ParseRewards(const std::string& pool) {
    if (pool.empty()) {
        return {};
    }
    try {
        return JsonExtension::FromJson<List<Reward>>(pool);
    } catch (const std::exception& error) {
        Log::Warning("A mail's parcel is not a list of rewards: {0}", error.what());
        return {};
    }
}

void SystemMailItemModel::Release() {
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
}

DateTime SystemMailItemModel::SendTime() const {
    return nestMessage ? nestMessage->SendTime() : DateTime();
}

bool SystemMailItemModel::HasReward() const {
    return nestMessage && !nestMessage->RewardsPool().empty();
}

// True also when there is no parcel, so callers need a single test for nothing left to collect.
// The first half guards the record as well, because HasReward is false without one.
bool SystemMailItemModel::HasGetReward() const {
    return !HasReward() || nestMessage->HasGetReward();
}

bool SystemMailItemModel::NewFlag() const {
    return nestMessage && nestMessage->NewFlag();
}

std::string SystemMailItemModel::Title() const {
    return nestMessage ? Localized(nestMessage->Tittle()) : "";
}

std::string SystemMailItemModel::Description() const {
    return nestMessage ? Localized(nestMessage->Description()) : "";
}

std::string SystemMailItemModel::Date() const {
    return TimeUtility::ToMailSendTime(SendTime(), [](int id) { return Localized(id); });
}

bool SystemMailItemModel::IsSelected() const {
    const Ref<MailViewModel> panel = MailViewModel::Instance();
    return panel && panel->SelectSystemMailItemModel().Get() == this;
}

void SystemMailItemModel::SelectCommand() {
    if (const Ref<MailViewModel> panel = MailViewModel::Instance()) {
        panel->SetSelectSystemMail(this);
    }
    // Sent on each selection, whether or not the mail is still new, and also when there is no
    // panel.
    Server().ReadSystemMail(instanceID);
}

void SystemMailItemModel::ReceiveCommand() {
    // This command does not mark the record itself, so handedOver covers the time until
    // HasGetReward turns true; a second press in between does nothing.
    if (HasGetReward() || handedOver) {
        return;
    }
    if (rewardItemModels->IsEmpty()) {
        // A parcel that could not be read: it is marked as taken, and no empty balloon comes up.
        handedOver = true;
        return Server().GetMailReward(instanceID);
    }
    const Ref<UIItemFlyManager> flights = UIItemFlyManager::Instance();
    const auto target = UIItemFlyManager::TargetType::MailRewardShoppingBox;
    if (flights && flights->GetTarget(target)) {
        // The flight target takes the icon of the last reward; the index is valid because an empty
        // parcel has returned above. A reward whose item is no TileMapItemData leaves the icon as
        // it was.
        const Ref<RewardItemModel>& last = rewardItemModels->At(rewardItemModels->Count() - 1);
        if (const Row<TileMapItemData> item = Cast<TileMapItemData>(GameDataSet::Instance().GetItem(last->ItemID()))) {
            flights->SetTargetIcon(target, IconSprite(item->IconName));
        }
    }
    const Ref<MailShoppingBox> balloon = MailShoppingBox::Instance();
    balloon->Show(true);
    HandOverRewards();
    Server().GetMailReward(instanceID);
    balloon->TriggerRewardAnimation();
}

void SystemMailItemModel::DeleteCommand() {
    // Unsubscribed first, so that record changes during the deletion no longer reach the views or
    // analytics.
    Release();
    Server().DeleteSystemMail(instanceID);
    if (const Ref<MailViewModel> panel = MailViewModel::Instance()) {
        panel->SetSelectSystemMail(nullptr);
    }
}

void SystemMailItemModel::OnReceiveAll() {
    if (HasGetReward() || handedOver || rewardItemModels->IsEmpty()) {
        return;
    }
    // A single reward is shown at once with its amount; several are shown one after another by the
    // routine, which sets only the icon.
    if (rewardItemModels->Count() == 1) {
        const Ref<RewardItemModel>& only = rewardItemModels->At(0);
        SetProperty(collectAllIconName, only->IconName(), "CollectAllIconName");
        SetProperty(collectAllNumber, only->IntAmount(), "CollectAllNumber");
        collectRewardEvent->Invoke(true);
    } else {
        TimeService::Instance()->StartTask(this, ShowEachReward());
    }
    // Marks the record without a request of its own, since MailViewModel::ReceiveAll sends one for
    // the whole box after its loop.
    nestMessage->SetHasGetReward(true);
    HandOverRewards();
    // In a sweep over several mails the first one opens the balloon; those that find it shown only
    // add their rewards.
    if (const Ref<MailShoppingBox> balloon = MailShoppingBox::Instance(); !balloon->IsShow()) {
        balloon->Show(true);
        balloon->TriggerRewardAnimation();
    }
}

void SystemMailItemModel::HandOverRewards() {
    handedOver = true;
    const Ref<MailShoppingBox> balloon = MailShoppingBox::Instance();
    for (const Ref<RewardItemModel>& reward : List(rewardItemModels->Items())) {
        reward->CollectRewardEvent()->Invoke(true);
        balloon->AddReward(reward->NestData());
    }
}

Routine SystemMailItemModel::ShowEachReward() {
    // A copy, because the routine is suspended between icons and the list could change meanwhile.
    // Three rewards appear at about 0, 0.1 and 0.2 seconds.
    const List<Ref<RewardItemModel>> rewards = rewardItemModels->Items();
    for (int index = 0; index < rewards.Count(); ++index) {
        if (index > 0) {
            co_await Seconds(collectAllInterval);
        }
        // Assigned directly and announced by hand, so that two rewards in a row with the same icon
        // each raise the change. The icon is set before the event, whose listeners may read it.
        collectAllIconName = rewards[index]->IconName();
        NotifyPropertyChanged("CollectAllIconName");
        collectRewardEvent->Invoke(true);
    }
    RefreshMailViewModel();
}

void SystemMailItemModel::RefreshMailViewModel() const {
    if (const Ref<MailViewModel> panel = MailViewModel::Instance()) {
        panel->RefreshSystemMailState();
    }
}

void SystemMailItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "HasGetReward") {
        NotifyPropertyChanged("HasGetReward");
        RefreshMailViewModel();
        for (const Ref<RewardItemModel>& reward : *rewardItemModels) {
            reward->SetGray(HasGetReward());
        }
        if (HasGetReward()) {
            ReportMail(AnalyticsMailState::GetReward);
        }
    } else if (name == "NewFlag") {
        NotifyPropertyChanged("NewFlag");
        RefreshMailViewModel();
        if (!NewFlag()) {
            ReportMail(AnalyticsMailState::Read);
        }
    }
}

// Called from OnRecordChanged, which is subscribed only when the record exists, so nestMessage is
// used without a test.
void SystemMailItemModel::ReportMail(AnalyticsMailState state) const {
    const bool fromService = nestMessage->MailType() == SysteMailType::Service;
    OstrelAnalyticsManager::Instance()->Mail(std::to_string(nestMessage->ItemId()),
                                             fromService ? AnalyticsMailType::NetMail : AnalyticsMailType::NativeMail,
                                             state);
}

} // namespace ostrel
