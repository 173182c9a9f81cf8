/*
 * Turns a drag into a preview on each cell that it enters and, at the drop, into requests to the
 * server. `DropAt` works out what a drop on a cell would mean, and `CarryOut` hands that result to
 * the method for a move, merge, meal, enclosure or task. The record is not changed here: a
 * successful move comes back as a push, and the replies to moves, enclosures and meals put the
 * entity back when they bring a refusal. A drop that is turned down on the spot has to end in
 * `RefreshPos` or `MoveBack`, or the entity would stay where it was let go.
 */
#include "client/world/items/base/Drop.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/effects/MergeRewardPopManager.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/NutritionRoomTileMapItemModel.h"
#include "client/world/items/NutritionTileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "server/link/ClientService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

using Result = TileMapEntityInteractionResult;
using namespace TileMapEntityControllerEx;

/// The two enumerations list the kinds of work in the same order.
HumanTaskType TaskOf(Result allotment) {
    // The distance from the first allotment is carried over: `AllotMaintainTask` is 0 steps away
    // and gives `Maintain`, and the result after it gives the task after `Maintain`. A member
    // added to one enumeration must be added at the same place in the other.
    const int index = static_cast<int>(allotment) - static_cast<int>(Result::AllotMaintainTask);
    return static_cast<HumanTaskType>(static_cast<int>(HumanTaskType::Maintain) + index);
}

Ref<TileMapItemModel> ModelOf(const IEntityData& data) {
    return BagManager::Instance().GetTileMapItemModel(data.InstanceID());
}

DisplayResult DisplayResultOf(const DropInteraction& drop, std::string_view itemID) {
    return GameStateManager::Instance().GetDisplayZoneItemModel(drop.displayZone)->GetDispalyResult(itemID, drop.block);
}

bool IsBlockUnready(const DropInteraction& drop) {
    const Ref<DisplayZoneItemModel> zone = drop.result == Result::Display
                                               ? GameStateManager::Instance().GetDisplayZoneItemModel(drop.displayZone)
                                               : nullptr;
    // Blocks are numbered from 1, and those up to the expand level are ready. At level 2, block 2
    // can be used and block 3 is unready. For a result other than `Display` there is no zone, and
    // the answer is false.
    return zone && zone->ExpandLevel() < drop.block;
}

/// Says why the ground refuses a drop, where the reason is one that the player cannot see: cloud over the cell, or a
/// part of an enclosure that is still to be mended or built. Other refusals show for themselves.
void SayWhereRefused(const DropInteraction& drop, Vec2PosInt cell) {
    if (TileMapGridRoot::Instance()->GetBeFog(cell)) {
        ShowToast(Localized(TranslationID::Hint_AreaBefog));
    } else if (IsBlockUnready(drop)) {
        ShowToast(Localized(TranslationID::Display_BlockNotReady));
    }
}

/// An animal dropped on one just like it in an enclosure with no place free would only change places with it.
bool TakesNoRoom(const DropInteraction& drop, const TileMapItemModel& animal) {
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel(drop.displayZone);
    const Ref<DisplayZoneBlockItemModel> block = zone->Block(drop.block);
    const Ref<TileMapItemModel> occupant = block ? block->CurTileMapItemModel() : nullptr;
    // An animal that is already in this enclosure is exempt, so it may still change places with
    // its like there. An empty block or a different occupant does not count as lack of room
    // either.
    if (!occupant || occupant->ItemID() != animal.ItemID() || animal.DisplayZone() == drop.displayZone) {
        return false;
    }
    // Only the blocks that are ready are searched. At level 3 these are 1 to 3, and one of them
    // without an occupant is enough.
    for (int number = 1; number <= zone->ExpandLevel(); ++number) {
        const Ref<DisplayZoneBlockItemModel> other = zone->Block(number);
        if (other && !other->CurTileMapItemModel()) {
            return false;
        }
    }
    return true;
}

} // namespace

void TileMapItemModel::OstrelTileMapEntity_OnBeginDragEvent(PointerEvent*) {
    SetShowInfo(false);
    GameAudioManager::Play(AudioName::BeginDrag);
}

TileMapItemModel::Drop TileMapItemModel::DropAt(Vec2PosInt cell) const {
    // Worked out afresh for the preview and again for the drop, so the drop goes by the map as it
    // is then. The target is looked up by cell and can be null, as the filter check allows for.
    return {TryInteractionEx(*entityData, cell), cell, BagManager::Instance().GetTileMapItemModel(cell)};
}

bool TileMapItemModel::TutorialRefusesTarget(const Drop& drop) const {
    return drop.target && MergeTargetFilter && !MergeTargetFilter(drop.target->InstanceID());
}

bool TileMapItemModel::IsOwnBlock(const Drop& drop) const {
    return drop.displayZone == DisplayZone() && drop.block == DisplayZoneBlock();
}

Result TileMapItemModel::OstrelTileMapEntity_OnDragEnterNewGridEvent(Vec2PosInt cell) {
    // The group shown for the previous cell is put back first, since `pendingList` holds the group
    // of one preview only.
    RestorePendingMergeState();
    const Drop drop = DropAt(cell);
    Result result = TutorialRefusesTarget(drop) ? Result::None : drop.result;
    // This also overrides a possible merge, so no merge is previewed while only enclosures count.
    if (tutorialDisplay && result != Result::Display) {
        result = Result::Return;
    }

    if (result == Result::TryMerge) {
        PreviewMerge(*drop.target);
        return result;
    }
    ToastController::Instance()->SetEnableMergeHint(false);
    return result == Result::Display ? PreviewDisplay(drop) : result;
}

Result TileMapItemModel::PreviewDisplay(const Drop& drop) const {
    // Its own block is accepted without asking the enclosure, because `PutOnDisplay` simply
    // returns the item there.
    if (IsOwnBlock(drop)) {
        return Result::Display;
    }
    const DisplayResult answer = DisplayResultOf(drop, ItemID());
    return answer == DisplayResult::Display || answer == DisplayResult::Eat ? Result::Display : Result::Return;
}

void TileMapItemModel::EndDragPreview() {
    ToastController::Instance()->SetEnableMergeHint(false);
    RestorePendingMergeState();
}

Result TileMapItemModel::OstrelTileMapEntity_OnEndDragEvent(PointerEvent*) {
    // Comes before the first return, so that the preview is withdrawn however the drop turns out.
    EndDragPreview();
    const Drop drop = DropAt(entityData->WorldPosInt());
    // A target filter limits the drop to merges altogether. An empty cell has no target and so
    // passes `TutorialRefusesTarget`; it is this second test that refuses it.
    const bool mergesOnly = static_cast<bool>(MergeTargetFilter);
    if (TutorialRefusesTarget(drop) || (mergesOnly && drop.result != Result::TryMerge) ||
        (tutorialDisplay && drop.result != Result::Display)) {
        SayWhereRefused(drop, drop.cell);
        MoveBack();
        return Result::None;
    }
    return CarryOut(drop);
}

Result TileMapItemModel::CarryOut(const Drop& drop) {
    switch (drop.result) {
    // These three ask for nothing, and the entity is not sent back either.
    case Result::None:
    case Result::Hang:
    case Result::Destroy:
        break;
    case Result::Return:
        SayWhereRefused(drop, drop.cell);
        MoveBack();
        break;
    case Result::PutNearestEmpty:
        PutOnNearestEmpty();
        break;
    case Result::Put:
        PutOn(drop.cell);
        break;
    case Result::ShovePut:
        Shove(drop);
        break;
    case Result::Exchange:
        Exchange(drop);
        break;
    case Result::TryMerge:
        // Merges and enclosures can still be refused by their own methods, so what those return
        // replaces the result of the drop.
        return Merge(drop);
    case Result::Eat:
        FeedToLandscape(drop.fillItems.First()->InstanceID());
        break;
    case Result::Display:
        return PutOnDisplay(drop);
    case Result::TryPutInNutrition:
        PutInNutritionRoom(drop);
        break;
    case Result::TouristAreaPut:
        LetWander();
        break;
    default:
        // All results that are not named above are taken for allotments, so a new kind of result
        // needs a case of its own. The keeper's task is for the first item under the drop, which
        // means that `fillItems` must not be empty here.
        DoAllotTask(*drop.fillItems.First(), TaskOf(drop.result));
    }
    return drop.result;
}

void TileMapItemModel::PutOn(Vec2PosInt cell) {
    // On its own cell there is nothing to ask for, and the entity only settles back. An item that
    // is off the grid does need the request, even when the cell equals its `TilePos`.
    if (cell == TilePos() && !IsOffGrid()) {
        RefreshPos();
    } else {
        ClientServiceSetEntityPos(cell);
    }
}

void TileMapItemModel::PutOnNearestEmpty() {
    if (const std::optional<Vec2PosInt> cell = NearestEmptyShape(*entityData, 0, HoldsCells(), false)) {
        PutOn(*cell);
    } else {
        MoveBack();
    }
}

List<Vec2PosInt> TileMapItemModel::CellsVacatedFor(const List<Vec2PosInt>& taken) const {
    if (!HoldsCells()) {
        return {};
    }
    // An item that covers (4,4) and (5,4) and moves to (5,4) and (6,4) vacates (4,4) alone, since
    // it still needs (5,4). One that holds no cells vacates none.
    return CellsAt(TilePos()).Where([&](Vec2PosInt cell) { return !taken.Contains(cell); });
}

void TileMapItemModel::Shove(const Drop& drop) {
    List<Vec2PosInt> taken = CellsAt(drop.cell);
    List<std::pair<Ref<TileMapItemModel>, Vec2PosInt>> moves;
    for (const Ref<IEntityData>& other : drop.fillItems) {
        // The vacated cells count as free and the taken ones as occupied, and both are worked out
        // again for each neighbour. Say the item leaves (0,0) and (1,0), and the first neighbour
        // is given (0,0): that cell is now taken, and only (1,0) is still on offer to the second.
        const std::optional<Vec2PosInt> cell =
            NearestEmpty(*other, 1, {.fillNot = CellsVacatedFor(taken), .fill = taken});
        if (!cell) {
            // Nothing has been sent yet, so when one neighbour finds no place, all of them stay
            // where they are.
            MoveBack();
            return;
        }
        taken.Add(*cell);
        moves.Add({ModelOf(*other), *cell});
    }

    for (const auto& [model, cell] : moves) {
        // Each neighbour asks through its own model, which awaits its own reply and goes back by
        // itself if it is refused.
        model->ClientServiceSetEntityPos(cell);
    }
    ClientServiceSetEntityPos(drop.cell);
    if (Catgory() == TileMapItemCatgory::RawMaterial) {
        ShowToast(Localized(TranslationID::Tile_CollectHint, nestData->Icon));
    }
}

void TileMapItemModel::Exchange(const Drop& drop) {
    // Without cells of its own the item has no place to offer in return, so the others are pushed
    // aside one by one.
    if (!HoldsCells()) {
        Shove(drop);
        return;
    }
    const List<Vec2PosInt> taken = CellsAt(drop.cell);
    // One place is sought for this item's whole shape, starting from its present cell, so that the
    // others can move there together as a block.
    const std::optional<Vec2PosInt> place =
        NearestEmptyShape(TilePos(), nestData->Shapes, 0, {.fillNot = CellsVacatedFor(taken), .fill = taken});
    if (!place) {
        MoveBack();
        return;
    }
    ClientServiceSetEntityPos(drop.cell);
    for (const Ref<IEntityData>& other : drop.fillItems) {
        const Ref<TileMapItemModel> model = ModelOf(*other);
        // The others keep their positions relative to one another. With the drop on (5,5) and the
        // place at (2,3), an item at (6,5) goes to (3,3).
        model->ClientServiceSetEntityPos(model->TilePos() + *place - drop.cell);
    }
}

void TileMapItemModel::DoAllotTask(const IEntityData& target, HumanTaskType taskType) {
    // Nothing is taken, so all of the keeper's own cells count as free. One who already stands
    // beside the target can be given the same cell, and `PutOn` then sends no request.
    const std::optional<Vec2PosInt> cell = NearestEmpty(target, 1, {.fillNot = CellsVacatedFor({})});
    if (cell) {
        PutOn(*cell);
    } else {
        RefreshPos();
    }
    // The task is claimed even when no cell was found, in which case the keeper returns to where
    // the record has it.
    HumanTaskViewModel::Instance()->ClaimTask(InstanceID(), taskType, target.InstanceID());
}

void TileMapItemModel::ClientServiceSetEntityPos(Vec2PosInt cell) {
    if (setPosReply.IsWaiting()) {
        Log::Warning("Duplicate Call ClientServiceSetEntityPos");
        return;
    }
    // The wait begins before the request goes out, so that the reply cannot arrive unheard. While
    // it lasts, `IsWaiting` turns further moves away.
    setPosReply.Await(ClientService::Instance().ReplySetEntityPosEvent, this, IsAboutThis(),
                      &Self::Instance_ReplySetEntityPosEvent);
    Server().SetEntityPos(InstanceID(), cell);
}

void TileMapItemModel::Instance_ReplySetEntityPosEvent(int64_t, Vec2PosInt, InventoryResult result) {
    // Success needs no work here, as the new cell arrives through the record. After a refusal the
    // record stays as it was, and the entity has to be brought back to it.
    if (result != InventoryResult::Success) {
        RefreshPos();
    }
}

Result TileMapItemModel::PutOnDisplay(const Drop& drop) {
    // Putting the item back on its own block is treated as `Close`, which sends no request.
    const DisplayResult answer = IsOwnBlock(drop) ? DisplayResult::Close : DisplayResultOf(drop, ItemID());
    switch (answer) {
    case DisplayResult::Eat:
        PopZoneExperience(*GameStateManager::Instance().GetDisplayZoneItemModel(drop.displayZone));
        // Food for an enclosure goes out with the same request as an animal to be shown; only the
        // pop of experience is extra.
        [[fallthrough]];
    case DisplayResult::Display:
        if (TakesNoRoom(drop, *this)) {
            ShowToast(Localized(TranslationID::Display_NoRoom));
            break;
        }
        displayReply.Await(ClientService::Instance().ReplyEntityToDisplayZoneEvent, this, IsAboutThis(),
                           &Self::Instance_ReplyEntityToDisplayZoneEvent);
        Server().EntityToDisplayZone(InstanceID(), drop.displayZone, drop.block);
        return Result::Display;
    case DisplayResult::Close:
        // `Close` covers two cases, and the toast is for a block that is not ready. A return to
        // its own block stays silent.
        if (!IsOwnBlock(drop)) {
            ShowToast(Localized(TranslationID::Display_BlockNotReady));
        }
        RefreshPos();
        return Result::Display;
    case DisplayResult::Filter:
        ShowToast(Localized(Catgory() == TileMapItemCatgory::Animal ? TranslationID::Display_lesslevel
                                                                    : TranslationID::Display_cantdragnotanimal));
        break;
    case DisplayResult::StaticFail:
        VibrateSelection();
        ShowToast(Localized(TranslationID::Hint_Feed_iswaiting));
        break;
    }
    // A full enclosure, a filtered item and `StaticFail` all end up here, and the entity goes back
    // to where the record says.
    RefreshPos();
    return Result::Return;
}

void TileMapItemModel::PopZoneExperience(const DisplayZoneItemModel& zone) const {
    const ZooMapDisplayZoneItemData& row = *zone.NestData();
    const int worth = row.EatEntitys.FirstWhere([&](const StringIntData& food) { return food.S == ItemID(); }).I;
    // The gain is capped at what the enclosure can still take. Food worth 30, with a last maximum
    // of 100 and experience at 85, pops 15; at 100 nothing pops. This is display only and leaves
    // the zone's experience alone.
    const int gain = std::min(worth, row.CompleteExpMaxs.Last() - zone.Exp());
    if (gain > 0) {
        int index = 0;
        MergeRewardPopManager::Instance()->DoRewardPop(ItemType::DisplayZoneExp, gain, entityData->WorldPos(), index);
    }
}

void TileMapItemModel::Instance_ReplyEntityToDisplayZoneEvent(int64_t, const std::string&, int,
                                                              GameStateResult result) {
    if (result != GameStateResult::Success) {
        RefreshPos();
    }
}

void TileMapItemModel::PutInNutritionRoom(const Drop& drop) {
    const auto room = Cast<NutritionRoomTileMapItemModel>(drop.target);
    const NutritionRoomItemData& row = *room->NestNutritionRoomItemData();
    const bool waiting =
        room->CurNutritionRoomState() == NutritionRoomTileMapItemModel::NutritionRoomState::WaitNutrition;
    // A room that is not waiting and a food that it does not accept give the same hint, which
    // comes from the room's row.
    if (!waiting || !row.EnableNutritions.Contains(ItemID())) {
        ShowToast(Localized(row.DisableNutritionHint));
        RefreshPos();
        return;
    }
    OstrelAnalyticsManager::Instance()->SendEvent(active_log{"2", ItemID()}, true);
    // Set before the request, so that the flag is in place by the time the answer comes.
    Cast<NutritionTileMapItemModel>(this)->flyToNutritionRoom = true;
    Server().NutritionToNutritionRoom(room->InstanceID(), InstanceID());
}

void TileMapItemModel::FeedToLandscape(int64_t buildingID) {
    if (!released) {
        // This reply names the building first and the eaten item second. `IsAboutThis` compares
        // the first ID and would test the building, so the wait needs a condition of its own.
        const auto eatsThis = [this](int64_t, int64_t eaten, InventoryResult) { return eaten == InstanceID(); };
        eatReply.Await(ClientService::Instance().ReplyLandscapeBuildEatEvent, this, eatsThis,
                       &Self::Instance_ReplyLandscapeBuildEatEvent);
        Server().LandscapeBuildEat(buildingID, InstanceID());
    }
}

void TileMapItemModel::Instance_ReplyLandscapeBuildEatEvent(int64_t, int64_t, InventoryResult result) {
    if (result != InventoryResult::Success) {
        move.overtaken = moveAnimLock; // A tapped piece may still be on its way there.
        MoveBack();
    }
}

void TileMapItemModel::LetWander() {
    // Set locally without waiting for the server's answer.
    Cast<HumanTileMapItemModel>(this)->SetLocalOnPath(true);
    wanderReply.Await(ClientService::Instance().ReplySetHumanWanderStateEvent, this, IsAboutThis(),
                      &Self::TouristAreaPut_OnRaiseReplySetHumanWanderStateEvent);
    Server().SetHumanWanderState(InstanceID(), true, entityData->WorldPos(), Vec2PosInt::Zero);
}

void TileMapItemModel::TouristAreaPut_OnRaiseReplySetHumanWanderStateEvent(int64_t, bool, Vec3Pos, Vec2PosInt,
                                                                           InventoryResult) {
    // The marks are rewritten whatever the result. Releasing has to come first, because it erases
    // the cells noted so far and would otherwise take the new ones with it.
    ReleasePutablePathableValues();
    AddPutablePathableValues();
}

} // namespace ostrel
