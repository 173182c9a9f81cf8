// Letters from friends, and the system's mail. The client takes a mail's reward itself; here it is only marked.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

// Keeps two kinds of mail in the game state: letters that unlock once their missions are done and
// can take an answer, and system mails that are added, marked and deleted by instance ID. The
// letter requests run inside AttemptOnState, where a failed requirement ends the work, and then
// raise a reply with the result. The system mail methods raise no reply and let an unknown ID
// pass. Adding and deleting system mails is also told to the mail models and to analytics.
constexpr int noOption = -1;

} // namespace

void LocalServerService::UnlockFriendMail(int itemID) {
    const GameStateResult result = AttemptOnState([&] {
        // An itemID unlocks once. A repeat fails here, so it can neither restart the delay nor
        // send the attached system mail twice.
        Require(!state->FriendMailItems().Contains(itemID));
        const auto row = RequireRow(gameData->GetFriendMailItemData(itemID));
        for (const int missionID : row->UnlockMissionIDs) {
            Require(RequireRow(state->UnlockMissions().Get(missionID))->State() >= MissionState::Completed);
        }
        const DateTime sendTime = SecondsFromNow(row->SendDelay);
        if (row->SendNativeSystemMail > 0) {
            // Both mails share one sendTime. The system mail's row is required before anything is
            // added, so a missing row leaves no letter behind.
            SendNativeSystemMail(RequireRow(gameData->GetNativeSystemMailItemData(row->SendNativeSystemMail)),
                                 sendTime);
        }
        const Ref<FriendMailItem> letter = AddIfMissing(state->FriendMailItems(), itemID);
        letter->SetSendTime(sendTime);
        letter->SetOption(noOption);
        Publish({Doc::Inventory, Doc::State});
    });
    clientService->RaiseReplyUnlockFriendMailEvent(itemID, result);
}

void LocalServerService::ReadFriendMail(int itemID) {
    const GameStateResult result = AttemptOnState([&] {
        const auto letter = RequireRow(state->FriendMailItems().Get(itemID));
        // The row itself is not used; the request fails if the game data does not have this
        // letter.
        RequireRow(gameData->GetFriendMailItemData(itemID));
        // A second read fails here, whereas ReadSystemMail accepts repeats.
        Require(letter->NewFlag());
        letter->SetNewFlag(false);
        Publish({Doc::State});
    });
    clientService->RaiseReplyReadFriendMailEvent(itemID, result);
}

void LocalServerService::SelectFriendMailOption(int itemID, int option) {
    const GameStateResult result = AttemptOnState([&] {
        const auto letter = RequireRow(state->FriendMailItems().Get(itemID));
        // Both noOption (-1) and 0 count as unanswered. Once option 1 is stored, for example, a
        // second choice fails.
        Require(IsDue(letter->SendTime()) && letter->Option() <= 0);
        RequireRow(RequireRow(gameData->GetFriendMailItemData(itemID))->FriendMailOptionItemDatas.Contains(option));
        letter->SetOption(option);
        Publish({Doc::State});
    });
    clientService->RaiseReplySelectFriendMailOptionEvent(itemID, option, result);
}

void LocalServerService::SendNativeSystemMail(const Row<NativeSystemMailItemData>& row, DateTime sendTime) {
    const int64_t instanceID = GetRandomInstanceID(state->SystemMailItems());
    const auto mail = New<SystemMailItem>(instanceID, sendTime, row->RewardPackage, row, row->ItemID);
    state->SystemMailItems().Add(instanceID, mail);
    Publish({Doc::State});
    // The models get only the ID, so the record is put into the dictionary before they are told.
    Tell(&RulesHooks::systemMailModels, &ISystemMailModels::AddSystemMailModel, instanceID);
    ReportMail(*mail, AnalyticsMailState::Receive);
}

void LocalServerService::SendDebugSystemMail(Row<NativeSystemMailItemData> nativeMail) {
    SendNativeSystemMail(nativeMail, TimeUtility::Now());
}

void LocalServerService::ReadSystemMail(int64_t instanceId) {
    if (const Ref<SystemMailItem> mail = state->SystemMailItems().Get(instanceId)) {
        mail->SetNewFlag(false);
    }
    Publish({Doc::State});
}

void LocalServerService::GetMailReward(int64_t instanceId) {
    if (const Ref<SystemMailItem> mail = state->SystemMailItems().Get(instanceId)) {
        mail->SetHasGetReward(true);
    }
    Publish({Doc::State});
}

void LocalServerService::ReceiveAllSystemMailReward() {
    for (const Ref<SystemMailItem>& mail : state->SystemMailItems().Values()) {
        mail->SetHasGetReward(true);
    }
    Publish({Doc::State});
}

void LocalServerService::DeleteSystemMail(int64_t instanceId) {
    // Take removes the record but hands it over, so it can still be reported. For an unknown ID
    // nothing is reported, yet the models are still told to drop it.
    if (const Ref<SystemMailItem> mail = state->SystemMailItems().Take(instanceId)) {
        ReportMail(*mail, AnalyticsMailState::Delete);
    }
    Tell(&RulesHooks::systemMailModels, &ISystemMailModels::RemoveSystemMailModel, instanceId);
    Publish({Doc::State});
}

void LocalServerService::DeleteAllSystemMail() {
    // The reports need the records, so they go out before Clear.
    for (const Ref<SystemMailItem>& mail : state->SystemMailItems().Values()) {
        ReportMail(*mail, AnalyticsMailState::Delete);
    }
    Tell(&RulesHooks::systemMailModels, &ISystemMailModels::ClearSystemMailModels);
    state->SystemMailItems().Clear();
    Publish({Doc::State});
}

// Every mail type other than Native is reported as net mail.
void LocalServerService::ReportMail(const SystemMailItem& mail, AnalyticsMailState action) {
    const bool isNative = mail.MailType() == SysteMailType::Native;
    Tell(&RulesHooks::analytics, &IRulesAnalytics::Mail, std::to_string(mail.ItemId()),
         isNative ? AnalyticsMailType::NativeMail : AnalyticsMailType::NetMail, action);
}

// Hands the mails already in the state to the models. Unlike SendNativeSystemMail it reports no
// receipt, so a stored mail is not counted as received again.
void LocalServerService::BeginCheckMail() {
    for (const int64_t instanceID : state->SystemMailItems().Keys()) {
        Tell(&RulesHooks::systemMailModels, &ISystemMailModels::AddSystemMailModel, instanceID);
    }
}

} // namespace ostrel
