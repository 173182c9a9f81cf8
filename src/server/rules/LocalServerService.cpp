// The start and end of a game, saving and pushing, midnight, and the requests that only store or echo.

#include "server/rules/LocalServerService.h"

#include "server/state/TimeService.h"
#include "server/state/Utility.h"
#include "server/state/save/DatabaseService.h"

#include <bit>

namespace ostrel {

namespace {

constexpr int lastTutorialState = 3;
/// The bit above that of the last tutorial stage.
constexpr uint64_t tutorialFlagLimit = uint64_t{1} << 23;

} // namespace

void LocalServerService::Init() {
    random.Seed(static_cast<uint32_t>(Utility::GenerateRandomInt32()));
    objectiveManager = New<ObjectiveManager>();
    database = &DatabaseService::Instance();
    const bool newSave = database->Load();
    GameDataSet::Instance().Init();
    gameData = &GameDataSet::Instance();
    Tell(&RulesHooks::advertisements, &IRulesAdvertisements::IntializeData, gameData->advertisementItemDictionary);

    player = database->FindPlayer();
    inventory = database->FindInventory();
    state = database->FindState();
    if (newSave) {
        player->SetFirstLogin(TimeUtility::Now());
    }
    player->SetLoginCount(AddCapped(player->LoginCount(), 1));
    StartHeartClock();
    LoginEvent();
}

void LocalServerService::LoginEvent() {
    Tell(&RulesHooks::analytics, &IRulesAnalytics::ReportLogin, "0");
}

void LocalServerService::BeginGame() {
    if (TimeUtility::IsLaterDay(player->LastLogin(), TimeUtility::Now())) {
        DailyReset();
    }
    KeepLastLogin();
    waitingClaimOfflineReward = true;

    AllAnteroomClose();
    BeginMission();
    BeginInitAd();
    BeginTileMap();
    BeginHandbook();
    // A first start that was quit while loading has been counted, but has left the map empty.
    if (player->LoginCount() == 1 || inventory->TileMapItems().IsEmpty()) {
        CheckMapInitEntity();
    }
    CheckInitFragment();
    CheckRecipeState();
    BeginHeart();
    Publish({Doc::Player, Doc::State, Doc::Inventory});

    DailyResetCountdownTask();
    ResumeTimedTasks();
    BeginCheckMail();
    BeginDisplayZoneBlockRecipeRefreshTasks();
}

void LocalServerService::ResumeTimedTasks() {
    BeginRefreshOrderTasks();
    for (const int64_t crop : inventory->CropTileMapItems().Keys()) {
        BeginGrowTask(crop);
    }
    for (const int64_t building : inventory->LandscapeBuildTileMapItems().Keys()) {
        BeginCollect3IntervalTask(building);
    }
    for (const JobKind& kind : JobKinds()) {
        BeginJobTasks(kind.type);
    }
}

void LocalServerService::EndGame() {
    EndHeart();
    // Full hearts have no refill under way, and the start of the next one tells the next launch how far their clock
    // had come, should the calendar then have been set back.
    if (IsHeartFull()) {
        Hearts().SetRefillStartTime(HeartNow());
    }
    EndMission();
    SavePlayer();
    SaveInventory();
    SaveState();
}

void LocalServerService::Shutdown() {
    gameData = nullptr;
    objectiveManager = nullptr;
    if (database) {
        database->Shutdown();
    }
}

void LocalServerService::Reset() {
    objectiveManager->Reset();
    TimeService::Instance()->StopAllRoutines();
}

void LocalServerService::SavePlayer() {
    if (!waitingClaimOfflineReward) {
        logger.Info("Update player gold save point");
    }
    database->MarkForSave(player);
}

void LocalServerService::SaveInventory() {
    database->MarkForSave(inventory);
}

void LocalServerService::SaveState() {
    database->MarkForSave(state);
}

void LocalServerService::SyncPlayer() {
    BitBuffer delta = player->GetMessageBuffer();
    clientService->RaisePushPlayerDataEvent(delta);
}

void LocalServerService::SyncInventory() {
    BitBuffer delta = inventory->GetMessageBuffer();
    clientService->RaisePushInventoryDataEvent(delta);
}

void LocalServerService::SyncState() {
    BitBuffer delta = state->GetMessageBuffer();
    clientService->RaisePushStateDataEvent(delta);
}

void LocalServerService::Publish(std::initializer_list<Doc> documents) {
    static constexpr std::array save = {&LocalServerService::SavePlayer, &LocalServerService::SaveInventory,
                                        &LocalServerService::SaveState};
    static constexpr std::array sync = {&LocalServerService::SyncPlayer, &LocalServerService::SyncInventory,
                                        &LocalServerService::SyncState};
    for (const auto& step : {save, sync}) {
        for (const Doc document : documents) {
            std::invoke(step[static_cast<int>(document)], this);
        }
    }
}

void LocalServerService::DailyReset() {
    ResetDailyAdState();
    ResetDailyMission();
    ResetDailyBuild();
    ResetDailyBoughtCount();
}

void LocalServerService::DailyResetCountdownTask() {
    if (!dailyResetTask) {
        // Looked at each minute as well, so that a calendar put right meanwhile is seen before the next midnight.
        const DateTime now = TimeUtility::Now();
        const DateTime midnight = now.Date() + TimeSpan::FromDays(1);
        const DateTime due = std::min(midnight, now + TimeSpan::FromMinutes(1));
        dailyResetTask = CreatTask(Action(this, &LocalServerService::OnDailyReset), due);
    }
}

/// A calendar set back leaves the last login where it was, so that the day that it names does not begin again once the
/// calendar is right.
void LocalServerService::KeepLastLogin() {
    TakeBackLastLogin();
    player->SetLastLogin(std::max(player->LastLogin(), TimeUtility::Now()));
}

/// A last login more than a day ahead is the calendar's fault, as when it once showed a wrong year: it is taken back to
/// the calendar, so that the next day renews the dailies, and the present day, which may have had its share, does not.
bool LocalServerService::TakeBackLastLogin() {
    const DateTime now = TimeUtility::Now();
    if (player->LastLogin() <= now + TimeUtility::OneDay()) {
        return false;
    }
    logger.Warn("The last login {0} is ahead of the clock {1}, and is taken back to it", player->LastLogin(), now);
    player->SetLastLogin(now);
    return true;
}

void LocalServerService::OnDailyReset() {
    dailyResetTask = nullptr;
    DailyResetCountdownTask();
    // The wait runs on another clock than the calendar, and can end just before midnight, or on a calendar set back.
    if (!TimeUtility::IsLaterDay(player->LastLogin(), TimeUtility::Now())) {
        if (TakeBackLastLogin()) {
            SavePlayer();
        }
        return;
    }
    KeepLastLogin();
    DailyReset();
    Publish({Doc::Inventory, Doc::Player, Doc::State});
}

void LocalServerService::CreateAccount(const std::string&, const std::string&) {
    clientService->RaiseReplyCreateAccountEvent(AccountResult::Success, "");
}

void LocalServerService::Login(const std::string&, const std::string&) {
    clientService->RaiseReplyLoginEvent(LoginResult::Success, "");
}

void LocalServerService::Logout() {
    clientService->RaiseReplyLogoutEvent(LoginResult::Success);
}

void LocalServerService::SetUsername(const std::string&) {}

void LocalServerService::SetUserIcon(const std::string&) {}

void LocalServerService::GetPlayerData() {
    SyncPlayer();
}

void LocalServerService::GetInventoryData() {
    SyncInventory();
}

void LocalServerService::GetStateData() {
    SyncState();
}

void LocalServerService::SetTutorialState(int stateCount) {
    state->SetTutorialState(std::min(stateCount, lastTutorialState));
    SaveState();
    clientService->RaiseReplySetTutorialStateEvent(MissionResult::Success, state->TutorialState());
}

void LocalServerService::GetTutorialState() {
    clientService->RaiseReplyGetTutorialStateEvent(state->TutorialState());
}

void LocalServerService::SetTutorialFlag(uint64_t flag) {
    const uint64_t changed = state->TutorialFlag() ^ flag;
    const bool isStage = changed != 0 && changed <= tutorialFlagLimit;
    state->SetTutorialFlag(flag);
    SaveState();
    PostEvent(KPIType::CompletedTutorial, 1, isStage ? static_cast<int>(std::bit_width(changed)) - 1 : 0);
    clientService->RaiseReplySetTutorialFlagEvent(MissionResult::Success, state->TutorialFlag());
}

void LocalServerService::GetTutorialFlag() {
    clientService->RaiseReplyGetTutorialFlagEvent(state->TutorialFlag());
}

} // namespace ostrel
