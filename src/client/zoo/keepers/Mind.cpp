// What a keeper decides to do: follow the reservation, or wander.

#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

constexpr double feedPauseSeconds = 1.15;
constexpr float shareOfStrollsOnThePaths = 0.5f;

bool HasTheGameBegun() {
    // Without a tutorial manager the game counts as begun.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return !tutorial || tutorial->CheckConditionStageStateComplete(ConditionTutorialStage::FirstEnterLevel);
}

} // namespace

bool HumanTileMapItemModel::CanDecide() const {
    const bool isHeld = BeDrag() || BeFog() || Blocked() || IsStatic();
    // Each of these is an answer or a movement still under way; a decision now would change the
    // task or the way beneath it.
    const bool isWaiting = moveAnimLock || setPosReply.IsWaiting() || tryHumanTaskLock || transmitRoutine.IsRunning();
    return !isHeld && !isWaiting && TileMapItemViewModel::Instance() && HasTheGameBegun();
}

void HumanTileMapItemModel::HumanMind() {
    if (!CanDecide()) {
        return;
    }
    // No reservation becomes an empty task, so a withdrawn one shows up as a difference below and
    // ends the current task.
    const HumanTask reservation = HumanTaskViewModel::Instance()->HuamnHaveTask(InstanceID()).value_or(HumanTask());
    if (reservation != curHumanTask) {
        // Lets go of the old target first, while its listeners can still be found. If the new one
        // cannot be taken, curHumanTask stays empty, still differs from the reservation, and the
        // next turn tries again.
        EndTask();
        if (reservation.humanTaskType == HumanTaskType::None || !TakeTarget(reservation)) {
            return;
        }
        SetCurHumanTask(reservation);
    }

    if (CurHumanTaskType() == HumanTaskType::Feed) {
        PauseToFeed();
    } else if (CurHumanTaskType() != HumanTaskType::None && !IsHeadingFor(TargetPoint())) {
        // The target cell is normally filled by the item itself, so no free cell is looked for in
        // its place; FaceOccupiedCell ends such a way. A failed plan is tried again on the next
        // turn.
        if (GenerateNewPath(TargetPoint(), false)) {
            TransmitIfFar();
        }
    }
}

// Needs a target taken by TakeTarget. An empty task and Feed would both reach the default case,
// where no item is held for them, so callers rule them out first.
Vector3 HumanTileMapItemModel::TargetPoint() const {
    switch (CurHumanTaskType()) {
    case HumanTaskType::FixedDisplayZone:
        return curTaskDisplayZoneItemModel->CurFeedPoint();
    case HumanTaskType::FeedOrderDoing:
        return curTaskDisplayZoneBlockItemModel->FeedPoint();
    default:
        return curTaskItemModel->EntityData()->MemoryPos();
    }
}

bool HumanTileMapItemModel::TakeTarget(const HumanTask& task) {
    if (task.IsOnMapItem()) {
        return TakeItem(BagManager::Instance().GetTileMapItemModel(task.taskItemInstanceID));
    }
    curTaskDisplayZoneItemModel = GameStateManager::Instance().GetDisplayZoneItemModel(task.taskItemID);
    if (!curTaskDisplayZoneItemModel) {
        return false;
    }
    if (task.humanTaskType == HumanTaskType::FixedDisplayZone) {
        return true;
    }
    // For a task in an enclosure, taskItemID names the zone and taskItemInstanceID is the block's
    // number within it, not a map item.
    curTaskDisplayZoneBlockItemModel = curTaskDisplayZoneItemModel->Block(static_cast<int>(task.taskItemInstanceID));
    if (!curTaskDisplayZoneBlockItemModel) {
        return false;
    }
    // Feed is done without walking, so it needs no animal as a target.
    return task.humanTaskType == HumanTaskType::Feed || TakeAnimalOfBlock(task);
}

bool HumanTileMapItemModel::TakeAnimalOfBlock(const HumanTask& task) {
    const Ref<TileMapItemModel> animal = curTaskDisplayZoneBlockItemModel->CurTileMapItemModel();
    if (!animal) {
        // The reservation is given up, and TakeItem then refuses the null animal, so the result is
        // false.
        HumanTaskViewModel::Instance()->CancelTask(InstanceID(), task);
    }
    if (!TakeItem(animal)) {
        return false;
    }
    curTaskDisplayZoneBlockItemModel->PropertyChanged.Add(this,
                                                          &Self::CurTaskDisplayZoneBlockItemModel_PropertyChanged);
    return true;
}

bool HumanTileMapItemModel::TakeItem(const Ref<TileMapItemModel>& item) {
    // An item in the player's hand is refused without cancelling, so HumanMind can take it on a
    // later turn.
    if (!item || item->BeDrag()) {
        return false;
    }
    curTaskItemModel = item;
    item->OstrelTileMapEntity()->OnBeginDragEvent.Add(this, &Self::TaskItemModelOstrelTileMapEntity_OnBeginDragEvent);
    return true;
}

void HumanTileMapItemModel::EndTask() {
    // The listeners are reached through these pointers, so they must be removed before the
    // pointers are cleared. The item's entity may already be gone.
    if (curTaskItemModel && curTaskItemModel->OstrelTileMapEntity()) {
        curTaskItemModel->OstrelTileMapEntity()->OnBeginDragEvent.Remove(
            this, &Self::TaskItemModelOstrelTileMapEntity_OnBeginDragEvent);
    }
    if (curTaskDisplayZoneBlockItemModel) {
        curTaskDisplayZoneBlockItemModel->PropertyChanged.Remove(
            this, &Self::CurTaskDisplayZoneBlockItemModel_PropertyChanged);
    }
    curTaskItemModel = nullptr;
    curTaskDisplayZoneItemModel = nullptr;
    curTaskDisplayZoneBlockItemModel = nullptr;
    // The way is not cleared: a keeper who was running walks the rest of it.
    SetCurHumanTask({});
}

void HumanTileMapItemModel::SetCurHumanTask(HumanTask value) {
    // Read before the change, as the task decides between Walk and Run: with points left, going
    // from no task to FixedDisplayZone turns Walk into Run.
    const HumanMoveState before = CurHumanMoveState();
    if (SetProperty(curHumanTask, std::move(value), "CurHumanTaskType")) {
        OnMoveStateChanged(before);
        // Needed even when the move state is the same, as for an idle keeper who gets a task
        // before he has a way.
        AnnounceState();
    }
}

void HumanTileMapItemModel::CancelTask() {
    // Withdraws only the reservation. The task held here is dropped by HumanMind, once it sees
    // that the two differ.
    HumanTaskViewModel::Instance()->CancelTask(InstanceID(), curHumanTask);
}

void HumanTileMapItemModel::TaskItemModelOstrelTileMapEntity_OnBeginDragEvent(PointerEvent*) {
    CancelTask();
    curTaskItemModel->PublicNotifyAllPropertiesChanged();
}

void HumanTileMapItemModel::CurTaskDisplayZoneBlockItemModel_PropertyChanged(Object&, PropertyName name) {
    // The task was taken for the animal that stood in the block then, so another animal, or none,
    // ends it.
    if (name == "CurTileMapItemModel") {
        CancelTask();
    }
}

void HumanTileMapItemModel::PauseToFeed() {
    // Only the mirror is marked: the server knows nothing of the pause.
    nestMessage->SetIsStatic(true);
    const Action endPause(this, [this] {
        nestMessage->SetIsStatic(false);
        EndTask();
    });
    scheduledAction =
        TimeService::Instance()->StartTask(TimeService::CreateScheduledAction(endPause, feedPauseSeconds));
}

void HumanTileMapItemModel::HumanTryWander() {
    // A keeper already on a way is left alone, and with no free cell there would be none to draw
    // in StartWander.
    if (!CanDecide() || !pathNodes.IsEmpty() || TileMapItemViewModel::Instance()->OverritePutableSum() == 0) {
        return;
    }
    // With a WanderRate of 0.2, a draw of 0.15 starts a stroll and a draw of 0.3 does not.
    if (App().Rng().NextFloat() <= nestHumanTileMapItemData->WanderRate) {
        StartWander();
    }
}

void HumanTileMapItemModel::StartWander() {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    // A draw of 0.7 leads to a cell and one of 0.3 to the tourists' paths. If no point or no way
    // is found, the keeper's way stays as it was.
    if (App().Rng().NextFloat() >= shareOfStrollsOnThePaths) {
        GenerateNewPath(grid->EntityCellCenter(TileMapItemViewModel::Instance()->RandomPutablePos()), true);
    } else if (const std::optional<Vector3> point = grid->RandomTouristPos()) {
        GenerateNewPath(*point, false);
    }
}

} // namespace ostrel
