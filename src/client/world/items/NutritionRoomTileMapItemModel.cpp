/*
 * Runs a room that turns three inserted pieces into a series of collecting turns. The record holds
 * the slots, the turns left and the finish time; the model derives its state from them and
 * refreshes whenever the record reports a change. Commands test the state here and then ask the
 * server or the task queue to act. A piece goes in by stages: FindNutritionCommand picks it,
 * PutInNutrition flies it over and sends the request on arrival, and the reply event puts it back
 * if the server refuses.
 */
#include "client/world/items/NutritionRoomTileMapItemModel.h"

#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/world/BagManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/NutritionTileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

// Used for both the flight and the delayed request, so that the server is asked when the piece
// arrives. The two must stay equal.
constexpr float flightSeconds = 0.2f;

} // namespace

OSTREL_REFLECT(NutritionRoomTileMapItemModel) {
    OSTREL_READ_ONLY(NestNutritionRoomItemData, NestNutritionRoomTileMapItem, CurNutritionRoomState);
    OSTREL_READ_ONLY(NutritionOneIconName, NutritionTwoIconName, NutritionThreeIconName);
    OSTREL_READ_ONLY(TotalCollect, RemainCollect, NextCollectDone, CollectTime, CollectHeart);
    OSTREL_READ_WRITE(PutInNutritionArrow);
    OSTREL_COMMANDS(FindNutritionCommand, StartCollectCommand, AccelerateCommand, GetCollectDoneRewardsCommand);
}

NutritionRoomTileMapItemModel::NutritionRoomTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetNutritionRoomItemData)),
      record(KindRecord(Inventory().NutritionRoomTileMapItems())) {
    // The turn list has to be built first, because CollectTime and TotalCollect read it and the
    // remaining time depends on CollectTime.
    RefreshCollectData();
    RefreshRewardPools(record->RewardsPool());
    CheckCountDown();
    record->PropertyChanged.Add(this, &Self::OnRecordChanged);
    ClientService::Instance().ReplyNutritionToNutritionRoomEvent.Add(
        this, &Self::Instance_ReplyNutritionToNutritionRoomEvent);
}

void NutritionRoomTileMapItemModel::Release() {
    Base::Release();
    // Mirrors the two subscriptions made in the constructor; each needs the same handler to be
    // removed again.
    record->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    ClientService::Instance().ReplyNutritionToNutritionRoomEvent.Remove(
        this, &Self::Instance_ReplyNutritionToNutritionRoomEvent);
}

std::string NutritionRoomTileMapItemModel::IconOf(std::string_view itemID) {
    // An empty slot has no row to look up, so it gives an empty name without asking the data set.
    return itemID.empty() ? "" : GameDataSet::Instance().GetTileMapItemData(itemID)->IconName;
}

List<std::string> NutritionRoomTileMapItemModel::Nutritions() const {
    const List<std::string> slots{record->NutritionOne(), record->NutritionTwo(), record->NutritionThree()};
    // Slot order is kept, and it decides whose turns come first. The count of the result is the
    // number of filled slots.
    return slots.Where([](const std::string& itemID) { return !itemID.empty(); });
}

int NutritionRoomTileMapItemModel::OfNextTurn(ListDataColumn<int> NutritionTileMapItemData::*column) const {
    // The columns go by the room's turn, not by the turn within one piece.
    const int turn = TotalCollect() + 1 - RemainCollect();
    // Turns count from 1 and the list from 0. If the pieces A, B and C give 2, 1 and 3 turns, the
    // list is A A B C C C. With 4 turns left, turn is 6 + 1 - 4 = 3, so index 2 picks B and reads
    // its column at 3. With none left, turn is 7, index 6 does not exist and the result is 0.
    return CollectDataCalculate.HasIndex(turn - 1) ? (*CollectDataCalculate[turn - 1].*column).GetValue(turn) : 0;
}

NutritionRoomTileMapItemModel::NutritionRoomState NutritionRoomTileMapItemModel::CurNutritionRoomState() const {
    using enum NutritionRoomState;
    // Indexed by the number of the phase, so the order here must follow the phases that PhaseOf
    // returns. WaitNutrition is not among them, as it depends on the slots alone and is tested
    // first.
    constexpr NutritionRoomState byPhase[] = {Normal, CollectQueue, Collecting, CollectDone};
    if (Nutritions().Count() < SlotCount) {
        return WaitNutrition;
    }
    return byPhase[static_cast<int>(PhaseOf(HumanTaskType::Collect_4, NextCollectDone()))];
}

void NutritionRoomTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    // Any change to the record lifts the lock that GetCollectDoneRewardsCommand tests before it
    // claims.
    inputLock = false;
    if (name == "CollectHuman") {
        NotifyPropertyChanged("ShowTaskFog");
    } else if (name == "RewardsPool") {
        RefreshRewardPools(record->RewardsPool());
    } else {
        // Slots, turns left and finish time all end up here. The list is rebuilt before the
        // countdown is checked, in the same order as in the constructor.
        RefreshCollectData();
        CheckCountDown();
        NotifyPropertiesChanged({"NutritionOneIconName", "NutritionTwoIconName", "NutritionThreeIconName"});
        NotifyPropertiesChanged({"CurNutritionRoomState", "RemainTimeString"});
    }
}

void NutritionRoomTileMapItemModel::RefreshCollectData() {
    CollectDataCalculate.Clear();
    for (const std::string& itemID : Nutritions()) {
        const Row<NutritionTileMapItemData> piece = GameDataSet::Instance().GetNutritionTileMapItemData(itemID);
        // Adds the piece once for each turn it gives, so the length of the list is the total
        // number of turns, and an index in it leads straight to the piece that pays for that turn.
        for (int turn = 0; turn < Config::GetNutritionCollectTime(piece->NutritionType); ++turn) {
            CollectDataCalculate.Add(piece);
        }
    }
    NotifyPropertiesChanged({"CollectHeart", "CollectTime", "TotalCollect"});
    RefreshLife(TotalCollect(), RemainCollect());
}

void NutritionRoomTileMapItemModel::FindNutritionCommand() {
    // Pieces in flight are not in the record yet, so they are counted as well: two filled slots
    // and one piece on its way make 3, and no further piece is fetched.
    if (Nutritions().Count() + flyNutrition >= SlotCount) {
        return;
    }
    using Piece = Ref<NutritionTileMapItemModel>;
    List<Piece> pieces = BagManager::Instance().NutritionTileMapItemModels()->Items().Where([&](const Piece& piece) {
        // A piece that was already handed over stays excluded until a failed reply clears its
        // flag, so it cannot be picked twice.
        const bool isFree = !piece->BeFog() && !piece->Blocked() && !piece->IsGliding() && !piece->flyToNutritionRoom;
        return isFree && row->EnableNutritions.Contains(piece->ItemID());
    });
    if (pieces.IsEmpty()) {
        return ShowToast(Localized(TranslationID::Hint_MeiYouDuiYingYingYangPin));
    }
    pieces.SortBy(
        [&](const Piece& piece) { return Distance(entityData->WorldPos(), piece->EntityData()->WorldPos()); });
    // The list is sorted by distance and known not to be empty, so the first piece is the nearest
    // one.
    PutInNutrition(pieces.First());
}

void NutritionRoomTileMapItemModel::PutInNutrition(const Ref<NutritionTileMapItemModel>& piece) {
    // Raised at once and lowered on arrival, so that a second command during the flight sees the
    // slot as taken.
    ++flyNutrition;
    piece->MoveAnim(entityData->WorldPos(), flightSeconds);
    const Action arrive(this, [this, piece] {
        OstrelAnalyticsManager::Instance()->SendEvent(active_log{"2", piece->ItemID()}, true);
        // Set before the request goes out, because a failed reply resets it; set afterwards, it
        // could overwrite that reset.
        piece->flyToNutritionRoom = true;
        Server().NutritionToNutritionRoom(InstanceID(), piece->InstanceID());
        --flyNutrition;
    });
    TimeService::Instance()->StartTask(TimeService::CreateScheduledAction(arrive, flightSeconds));
}

void NutritionRoomTileMapItemModel::Instance_ReplyNutritionToNutritionRoomEvent(int64_t roomID, int64_t pieceID,
                                                                                InventoryResult result) {
    // The event comes from the shared service and carries the room's ID, so replies meant for
    // other rooms are dropped here.
    if (roomID != InstanceID()) {
        return;
    }
    if (result == InventoryResult::Success) {
        SetShowInfo(true);
    } else if (const auto piece = BagManager::Instance().GetTileMapItemModel<NutritionTileMapItemModel>(pieceID)) {
        // The server refused the piece, so it becomes available again and returns to its place.
        // The lookup may find nothing, in which case there is nothing to restore.
        piece->flyToNutritionRoom = false;
        piece->RefreshPos();
    }
}

void NutritionRoomTileMapItemModel::StartCollectCommand() {
    if (CheckNpcState(CollectHeart()) && CurNutritionRoomState() == NutritionRoomState::Normal) {
        Enqueue(HumanTaskType::Collect_4);
        // Joining the task queue changes the state without passing through OnRecordChanged, so the
        // views are told here.
        NotifyPropertiesChanged({"CurNutritionRoomState", "RemainTimeString"});
    }
}

bool NutritionRoomTileMapItemModel::RequestWork(HumanTaskType) {
    StartCollectCommand();
    // The command returns nothing, so success is read from the state. A room that was already
    // waiting in the queue also answers true.
    return CurNutritionRoomState() == NutritionRoomState::CollectQueue;
}

void NutritionRoomTileMapItemModel::AccelerateCommand() {
    if (IsCountingDown()) {
        AccelerateWork(HumanTaskType::Collect_4, NextCollectDone(), record->CollectHuman());
    }
}

void NutritionRoomTileMapItemModel::GetCollectDoneRewardsCommand() {
    if (inputLock || CurNutritionRoomState() != NutritionRoomState::CollectDone) {
        return;
    }
    // Without a result from ClaimPool no request is sent, and the room stays ready to be claimed.
    if (const std::optional<CellSet> cells = ClaimPool(OwnCell::Kept)) {
        Server().EndCollect(InstanceID(), *cells);
    }
}

} // namespace ostrel
