// Unlock, main and daily missions, the day rewards, and the health tree's nodes.

#include "server/rules/LocalServerService.h"

namespace ostrel {

namespace {

// Keeps the mission records in the state in step with the game data and turns the unfinished ones
// into objectives that count events. BeginMission prepares the records and then starts the
// counting; ResetDailyMission swaps in a new daily set and moves the day rewards along. The claim
// requests pay out and mark a record Claimed, which is what stops a second claim. The health
// tree's missions stand apart: they get no objectives, and claiming one compares the tree's total
// with a target and gives points that UpgradeTreeNode spends.
constexpr int dayRewardCount = 5;
// GetDayIndex stops here, so of the five day rewards the last two, at indices 3 and 4, are never
// today's.
constexpr int lastDayIndex = 2;

Ref<MissionMessage> NewMission(int missionID, MissionState state, int value = 0) {
    const auto record = New<MissionMessage>();
    record->SetMissionID(missionID);
    record->SetCurrentValue(value);
    record->SetState(state);
    return record;
}

Ref<DailyMissionRewardMessage> NewDayReward(const DailyTotalRewardData& row) {
    const auto record = New<DailyMissionRewardMessage>();
    record->SetItemID(row.ItemID);
    record->SetState(MissionState::Uncompleted);
    return record;
}

/// Gives the IDs of the records that it added.
template <class MissionRow>
List<int> AddMissingMissions(RecordDictionary<int, MissionMessage>& records,
                             const GameDataSet::Table<MissionRow, int>& rows, MissionState state) {
    List<int> added;
    for (const auto& [missionID, row] : rows) {
        // TryAdd leaves an existing record alone, so progress survives and only new missions start
        // at InitialValue. Rows of type None get no record.
        if (row->Type != KPIType::None && records.TryAdd(missionID, NewMission(missionID, state, row->InitialValue))) {
            added.Add(missionID);
        }
    }
    return added;
}

} // namespace

// Builds a counting objective on top of each unfinished record. Progress lives in the record,
// which is handed to the Mission, so the objectives can be built anew from the state.
template <class MissionRow>
void LocalServerService::BeginMissions(RecordDictionary<int, MissionMessage>& records,
                                       const GameDataSet::Table<MissionRow, int>& rows) {
    // Records without a row go first, since rows.At below relies on every remaining ID being in
    // the table.
    records.RemoveWhere([&](int missionID, const auto&) { return !rows.Contains(missionID); });
    for (const auto& [missionID, record] : records) {
        if (record->State() >= MissionState::Completed) {
            continue;
        }
        const Row<MissionRow> row = rows.At(missionID);
        const Row<KPIConfig> config = gameData->GetKPIConfig(row->Type);
        // Without a counting rule the record stays in the state, but no objective is made for it.
        if (!config) {
            logger.Warn("Nothing says how the mission {0} counts", missionID);
            continue;
        }
        const auto mission =
            New<Mission>(record, config->Type, config->Operation, config->Function, row->TargetValue, row->TargetID);
        mission->MissionCompleted.Add(this, &LocalServerService::HandleMissionCompleted);
        if constexpr (std::is_same_v<MissionRow, DailyMissionData>) {
            // A finished daily mission also posts an event of its own, so other missions can count
            // finished daily missions.
            mission->MissionCompleted.Add(this, &LocalServerService::HandleDailyMissionCompleted);
        }
        objectiveManager->AddObjective(mission);
    }
}

void LocalServerService::BeginMission() {
    objectiveManager->Reset();
    // Objectives are made only for records that exist, so missing ones are added before
    // BeginMissions runs on the unlock and main missions.
    CheckMission();
    BeginMissions(state->DailyMissions(), gameData->dailyMissionDataDictionary);
    BeginDailyMissionRewards();
    BeginMissions(state->UnlockMissions(), gameData->unlockMissionDictionary);
    BeginMissions(state->MainMissions(), gameData->mainMissionDictionary);
}

// The unlock missions come first. IsMainMissionOpen takes a missing unlock record as met, so in
// the other order new main missions could open too early.
void LocalServerService::CheckMission() {
    CheckUnlockMissions();
    CheckMainMissions();
}

void LocalServerService::CheckUnlockMissions() {
    AddMissingMissions(state->UnlockMissions(), gameData->unlockMissionDictionary, MissionState::Uncompleted);
}

/// Only a new record is opened here. One that starts locked waits for the client's `UnlockMainMission`.
void LocalServerService::CheckMainMissions() {
    auto& records = state->MainMissions();
    // All new records are in place, locked, before the first one is tested. If they were tested
    // while being added, a previous mission further down the table would seem not to exist and
    // would hold nothing back.
    for (const int missionID : AddMissingMissions(records, gameData->mainMissionDictionary, MissionState::Lock)) {
        if (IsMainMissionOpen(*gameData->GetMainMissionData(missionID))) {
            records.At(missionID)->SetState(MissionState::Uncompleted);
        }
    }
}

// Open means that every unlock mission is done and the previous main mission is claimed. A
// previous mission that is Completed but not yet claimed still holds this one back.
bool LocalServerService::IsMainMissionOpen(const MainMissionItemData& row) const {
    const Ref<MissionMessage> previous =
        row.PrevMissionID != 0 ? state->MainMissions().Get(row.PrevMissionID) : nullptr;
    const bool isUnlocked = row.UnlockMissionIDs.All([&](int unlockID) {
        const Ref<MissionMessage> condition = state->UnlockMissions().Get(unlockID);
        if (!condition) {
            logger.Warn("Invalid UnlockMissionID: {0}", unlockID);
        }
        // A condition without a record is logged and counts as met, so a bad ID in the data cannot
        // lock a mission for good.
        return !condition || condition->State() >= MissionState::Completed;
    });
    return isUnlocked && (!previous || previous->State() == MissionState::Claimed);
}

void LocalServerService::CheckTreeNodeMission() {
    for (const int missionID : gameData->treeNodeMissionDictionary.Keys()) {
        // The Lock state does not hold back a claim: ClaimTreeNodeMission refuses only Claimed and
        // otherwise goes by the tree's total.
        state->TreeNodeMissions().TryAdd(missionID, NewMission(missionID, MissionState::Lock));
    }
}

void LocalServerService::BeginDailyMissionRewards() {
    const List<Row<DailyTotalRewardData>>& rows = gameData->dailyTotalRewardList;
    // Fills the days only once; after that RotateDailyMissionRewards moves them on. The test for
    // empty rows also keeps the modulo below from dividing by zero.
    if (state->DailyMissionRewards().IsEmpty() && !rows.IsEmpty()) {
        for (int day = 0; day < dayRewardCount; ++day) {
            // With fewer rows than days the rows repeat: 3 rows give the days rows 0, 1, 2, 0, 1.
            state->DailyMissionRewards().Add(day, NewDayReward(*rows[day % rows.Count()]));
        }
    }
}

void LocalServerService::HandleMissionCompleted() {
    Publish({Doc::State, Doc::Player, Doc::Inventory});
}

void LocalServerService::HandleDailyMissionCompleted() {
    PostEvent(KPIType::CompletedDailyMission, 1);
}

void LocalServerService::ResetDailyMission() {
    for (const Ref<MissionMessage>& record : state->DailyMissions().Values()) {
        // An objective is found by the address of its record, so this has to happen before the old
        // records are replaced below.
        objectiveManager->RemoveObjective(objectiveManager->FindWithTag(record.Get()));
    }
    state->SetDailyMissions(GenerateDailyMissions());
    BeginMissions(state->DailyMissions(), gameData->dailyMissionDataDictionary);
    RotateDailyMissionRewards();
}

RecordDictionary<int, MissionMessage> LocalServerService::GenerateDailyMissions() {
    const auto weightOf = [](const Row<DailyMissionData>& row) { return row->Weight; };
    // Rows with a weight of 0 or less are left out, so they never become daily missions.
    auto candidates = gameData->dailyMissionDataDictionary.Values().Where([&](auto& row) { return weightOf(row) > 0; });
    RecordDictionary<int, MissionMessage> drawn;
    while (drawn.Count() < Config::DailyMissionLimit && !candidates.IsEmpty()) {
        // TakeAt removes the drawn row from the candidates, so no mission comes up twice. With
        // fewer candidates than DailyMissionLimit the loop ends early and the set is smaller.
        const int missionID = candidates.TakeAt(DrawWeighted(random, candidates, weightOf))->MissionID;
        drawn.Add(missionID, NewMission(missionID, MissionState::Uncompleted));
    }
    return drawn;
}

void LocalServerService::RotateDailyMissionRewards() {
    const List<Row<DailyTotalRewardData>>& rows = gameData->dailyTotalRewardList;
    auto& days = state->DailyMissionRewards();
    if (days.IsEmpty() || rows.IsEmpty()) {
        return;
    }
    const int last = days.Count() - 1;
    const int lastRow = rows.IndexWhere([&](const auto& row) { return row->ItemID == days.At(last)->ItemID(); });
    // Each day takes over the record of the next, with its state, and the first one drops out.
    for (int day = 0; day < last; ++day) {
        days.Set(day, days.At(day + 1));
    }
    // The new last day follows on from the old last one in the table and wraps at its end. With 3
    // rows, days holding rows 0, 1, 2, 0, 1 become 1, 2, 0, 1, 2.
    days.Set(last, NewDayReward(*rows[(lastRow + 1) % rows.Count()]));
}

// Counts full days since the first login. After 30 hours the index is 1, since 30 is more than 24
// but not more than 48; at exactly 24 hours it is still 0.
int LocalServerService::GetDayIndex() const {
    const TimeSpan played = TimeUtility::Now() - player->FirstLogin();
    int index = 0;
    while (index < lastDayIndex && played > TimeSpan::FromDays(index + 1)) {
        ++index;
    }
    return index;
}

// The client's toasts go by the codes of these requests, which is why some are not what their names say.

void LocalServerService::UnlockMainMission(int missionID) {
    const InventoryResult result = Attempt([&] {
        const auto mission = RequireRow(state->MainMissions().Get(missionID));
        // Only a locked mission can be opened, so a repeated request neither changes UnlockTime
        // nor posts the event again.
        Require(mission->State() == MissionState::Lock, InventoryResult::AlreadyBought);

        mission->SetState(MissionState::Uncompleted);
        mission->SetUnlockTime(TimeUtility::Now());
        PostEvent(KPIType::UnlockMainMission, 1, missionID);
        Publish({Doc::State});
    });
    clientService->RaiseReplyUnlockMainMissionEvent(missionID, result);
}

void LocalServerService::ClaimMainMissionReward(int missionID) {
    // Made outside the attempt because the reply is raised in either case. Its rewards are filled
    // in only once the mission is known to be completed.
    const auto reply = New<RewardReplyMessage>();
    const InventoryResult result = Attempt([&] {
        const auto mission = RequireRow(state->MainMissions().Get(missionID));
        Require(mission->State() == MissionState::Completed, InventoryResult::NotEnoughFrag);
        reply->Rewards = RequireRow(gameData->GetMainMissionData(missionID))->Rewards;

        GrantRewards(reply->Rewards, Reason::In_Mission);
        mission->SetState(MissionState::Claimed);
        PublishAll();
    });
    clientService->RaiseReplyClaimMainMissionRewardEvent(missionID, result, reply);
}

void LocalServerService::ClaimDailyMission(int missionID) {
    const InventoryResult result = Attempt([&] {
        const auto mission = RequireRow(state->DailyMissions().Get(missionID));
        Require(mission->State() == MissionState::Completed, InventoryResult::PurchaseFailed);
        const auto row = RequireRow(gameData->GetDailyMissionData(missionID));

        GrantRewards(row->Rewards, Reason::In_Mission);
        // Marked before the test below, which would otherwise find this mission unclaimed and
        // never complete the day's reward.
        mission->SetState(MissionState::Claimed);
        const auto isClaimed = [](const auto& record) { return record->State() == MissionState::Claimed; };
        const auto today = state->DailyMissionRewards().Get(GetDayIndex());
        // The claim that leaves no daily mission unclaimed completes today's reward, which
        // ClaimTotalDailyMissionReward can then hand over. There may be no record for the day,
        // hence the null test.
        if (today && state->DailyMissions().Values().All(isClaimed)) {
            today->SetState(MissionState::Completed);
        }
        PublishAll();
    });
    clientService->RaiseReplyClaimDailyMissionEvent(result);
}

/// Only marks the day. The client puts its reward into the shopping box when it hears of the success.
void LocalServerService::ClaimTotalDailyMissionReward(int dayIndex, bool reComplete) {
    const InventoryResult result = Attempt([&] {
        const auto day = RequireRow(state->DailyMissionRewards().Get(dayIndex));
        // With reComplete the player pays diamonds for a day that need not be finished, so every
        // state but Claimed will do. Without it the day must be Completed.
        const bool isOwed =
            reComplete ? day->State() != MissionState::Claimed : day->State() == MissionState::Completed;
        Require(isOwed, InventoryResult::PurchaseFailed);
        const auto row = RequireRow(gameData->GetDailyMissionRewardData(day->ItemID()));
        if (reComplete) {
            // The balance is tested before the spending, and the day is marked only after both, so
            // a player who is short of diamonds keeps the day open.
            Require(CanAfford(CurrencyType::Diamond, row->CompleteConsuem), InventoryResult::NotEnoughDiamond);
            SpendDiamond(row->CompleteConsuem, Reason::None);
        }
        day->SetState(MissionState::Claimed);
        PublishAll();
    });
    clientService->RaiseReplyClaimTotalDailyMissionRewardEvent(result, dayIndex);
}

void LocalServerService::ClaimTreeNodeMission(int missionID) {
    const InventoryResult result = Attempt([&] {
        const auto row = RequireRow(gameData->GetTreeNodeMission(missionID));
        // The record may not exist yet. It is added first so that At below is sure to find it.
        state->TreeNodeMissions().TryAdd(missionID, NewMission(missionID, MissionState::Uncompleted));
        const Ref<MissionMessage> mission = state->TreeNodeMissions().At(missionID);
        HealthyTreeMessage& tree = *player->HealthyTreeState();
        Require(mission->State() != MissionState::Claimed, InventoryResult::AlreadyBought);
        // The total is a threshold and is not spent: with a total of 50, missions with targets of
        // 20 and 50 can both be claimed.
        Require(tree.TotalValue() >= row->TargetValue, InventoryResult::NotEnoughGold);

        tree.SetTreeNodePoint(tree.TreeNodePoint() + row->RewardCount);
        mission->SetState(MissionState::Claimed);
        Publish({Doc::State, Doc::Player});
    });
    clientService->RaiseReplyClaimTreeNodeMissionEvent(missionID, result);
}

void LocalServerService::UpgradeTreeNode(int treeNodeID) {
    const InventoryResult result = Attempt([&] {
        const auto row = RequireRow(gameData->GetTreeNode(treeNodeID));
        HealthyTreeMessage& tree = *player->HealthyTreeState();
        // Tested ahead of the price, so a player without points gets no new node record, and even
        // a node that costs 0 needs at least one point.
        Require(tree.TreeNodePoint() > 0, InventoryResult::NotEnoughGold);
        AddIfMissing(state->TreeNodeItems(), treeNodeID);
        const Ref<TreeNodeItem> node = state->TreeNodeItems().At(treeNodeID);
        // The price goes by the level before the upgrade: going from level 2 to 3 costs
        // GetValue(2). It has to be read before SetLevel.
        const int price = row->Price.GetValue(node->Level());
        Require(tree.TreeNodePoint() >= price, InventoryResult::NotEnoughGold);

        tree.SetTreeNodePoint(tree.TreeNodePoint() - price);
        node->SetLevel(node->Level() + 1);
        Publish({Doc::State, Doc::Player});
    });
    clientService->RaiseReplyUpgradeTreeNodeEvent(treeNodeID, result);
}

} // namespace ostrel
