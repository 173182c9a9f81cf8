// How a keeper walks a way, and what happens at its end.

#include "client/presentation/audio/GameAudioManager.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "client/zoo/keepers/KeeperRoute.h"
#include "server/link/IServerService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

constexpr float arrivalTolerance = 0.01f;
// Looser than arrivalTolerance: a keeper 0.03 from the center still holds the cell, one 0.2 away
// does not.
constexpr float cellCenterTolerance = 0.05f;

} // namespace

HumanMoveState HumanTileMapItemModel::CurHumanMoveState() const {
    if (pathNodes.IsEmpty()) {
        return HumanMoveState::Idle;
    }
    // The state follows from both the way and the task, so a new task alone can turn Walk into
    // Run. Whoever changes either must read the state first and pass it to OnMoveStateChanged.
    return CurHumanTaskType() == HumanTaskType::None ? HumanMoveState::Walk : HumanMoveState::Run;
}

void HumanTileMapItemModel::SetPathNodes(List<Vector3> value) {
    const HumanMoveState before = CurHumanMoveState();
    pathNodes = std::move(value);
    OnMoveStateChanged(before);
}

void HumanTileMapItemModel::OnMoveStateChanged(HumanMoveState before) {
    const HumanMoveState now = CurHumanMoveState();
    if (now == before) {
        return;
    }
    NotifyPropertiesChanged({"CurHumanMoveState", "SpeedInt"});
    AnnounceState();
    if (now == HumanMoveState::Run) {
        GameAudioManager::Play(AudioName::HumanRun);
    } else if (const Ref<GameAudioManager> audio = GameAudioManager::Instance();
               audio && before == HumanMoveState::Run) {
        audio->StopSingleAudio(AudioName::HumanRun);
    }
}

bool HumanTileMapItemModel::GenerateNewPath(Vector3 target, bool judgeFill) {
    std::optional<List<Vector3>> path = KeeperRoute::Plan(entityData->WorldPos(), target, judgeFill);
    if (path) {
        SetPathNodes(std::move(*path));
    }
    // Moving the list out does not empty the optional, so this still tells whether a way was
    // found. A way without points counts as found and leaves the keeper standing.
    return path.has_value();
}

bool HumanTileMapItemModel::IsHeadingFor(Vector3 point) const {
    // Compares the end of the way with the target as it is now, so HumanMind plans again once the
    // target has moved.
    return !pathNodes.IsEmpty() && Distance(pathNodes.Last(), point) <= arrivalTolerance;
}

void HumanTileMapItemModel::HumanMove() {
    if (App().Time().Scale() == 0 || pathNodes.IsEmpty()) {
        return;
    }
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const Vector3 next = pathNodes[0];
    const Vec2PosInt cell = grid->EntityCell(next);
    // Tested only for the last point: a cell that could take an item but is not free now. The
    // keeper stops short of it and faces what stands there.
    if (pathNodes.Count() == 1 && grid->GetPutable(cell) && !grid->GetOverritePutable(cell)) {
        return FaceOccupiedCell(cell);
    }

    const HumanTileMapItemData& row = *nestHumanTileMapItemData;
    const float speed = CurHumanMoveState() == HumanMoveState::Walk ? row.WalkSpeed : row.RunSpeed;
    const float stride = speed * App().Time().Delta();
    const Vector3 remaining = next - entityData->WorldPos();
    // At speed 2 and a delta of 0.1 the stride is 0.2: with 0.5 to go he moves 0.2, with 0.1 to go
    // he lands exactly on the point below. A remaining length of 0 also goes below, so Normalized
    // gets no zero vector here.
    if (stride > 0 && stride < Length(remaining)) {
        MoveTo(entityData->WorldPos() + Normalized(remaining) * stride);
        return SetMoveDirection(remaining);
    }

    MoveTo(next);
    // The list is shortened in a copy because SetPathNodes must still see the old one to work out
    // the state before. Taking the last point of a run then gives Run to Idle, which stops the
    // sound.
    List<Vector3> rest = pathNodes;
    rest.RemoveAt(0);
    SetPathNodes(std::move(rest));
    // Comes after the way is shortened, since ReportPlace takes an empty way as the sign that he
    // has stopped.
    ReportPlace();
    if (pathNodes.IsEmpty()) {
        SetMoveDirection(Vec3Pos::Down);
        OnArrived();
    }
}

void HumanTileMapItemModel::MoveTo(Vector3 point) {
    entity->Root()->SetPosition(point);
    entityData->SetWorldPos(point);
}

void HumanTileMapItemModel::FaceOccupiedCell(Vec2PosInt cell) {
    const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(cell);
    if (!item) {
        return; // A reward is about to land there.
    }
    // Must come before ClearPath, which removes the point that he turns to.
    SetMoveDirection(pathNodes[0] - entityData->WorldPos());
    ClearPath();
    // Work on a map item starts here and not in OnArrived, because the item itself fills the last
    // cell of the way.
    if (curHumanTask.IsOnMapItem() && item->InstanceID() == curHumanTask.taskItemInstanceID) {
        AskToStart();
    } else {
        // Something else stands there. A task stays set, and HumanMind plans anew because the
        // stroll does not end at its target.
        StartWander();
    }
}

void HumanTileMapItemModel::ReportPlace() {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const Vector3 position = entityData->WorldPos();
    const Vec2PosInt cell = grid->EntityCell(position);
    // Cells crossed on the way do not count: only a keeper whose way is finished, on a free cell
    // and near its center, takes hold of it.
    const bool isBackOnACell = pathNodes.IsEmpty() && grid->GetOverritePutable(cell) &&
                               Distance(position, grid->EntityCellCenter(cell)) <= cellCenterTolerance;
    // The cell is his at once: his record names it only once the server has answered, and a reward that dropped
    // meanwhile would land under him.
    SetLocalOnPath(!isBackOnACell, cell);
    Server().SetHumanWanderState(InstanceID(), !isBackOnACell, position, isBackOnACell ? cell : Vec2PosInt::Zero);
}

void HumanTileMapItemModel::OnArrived() {
    const HumanTaskType type = CurHumanTaskType();
    const bool isInEnclosure = type == HumanTaskType::FixedDisplayZone || type == HumanTaskType::FeedOrderDoing;
    // A stroll begun in FaceOccupiedCell can end elsewhere while the task is still set, hence the
    // distance. TargetPoint is read only for enclosure tasks, as without a task it has no target
    // to read.
    if (!isInEnclosure || Distance(entityData->WorldPos(), TargetPoint()) > arrivalTolerance) {
        return;
    }
    // The type is tested first because a FixedDisplayZone task holds no block.
    if (type == HumanTaskType::FixedDisplayZone || curTaskDisplayZoneBlockItemModel->WaitsForCook()) {
        AskToStart();
    } else {
        CancelTask();
    }
}

void HumanTileMapItemModel::AskToStart() {
    // Keeps CanDecide false, so HumanMind neither changes the task nor plans a way while the
    // answer is out. Set before the call, so that an answer arriving within it is not overwritten.
    tryHumanTaskLock = true;
    Server().StartHumanTask(curHumanTask.taskItemInstanceID, curHumanTask.taskItemID, InstanceID(), CurHumanTaskType());
}

void HumanTileMapItemModel::TransmitIfFar() {
    if (const auto point = KeeperRoute::TransmitPoint(pathNodes, CustomProjectSetting::Config().tansmitData_NPC)) {
        // While this routine runs, CanDecide is false and the way is not planned again.
        transmitRoutine = TimeService::Instance()->StartTask(this, Transmit(*point));
    }
}

// The target is taken by value because the routine outlives the caller's point. HumanMove does not
// look at the routine, so the keeper walks on while he fades.
Routine HumanTileMapItemModel::Transmit(Vector3 target) {
    const TansmitData& settings = CustomProjectSetting::Config().tansmitData_NPC;
    HideBodyMethod(settings.transmitTimeOne);
    co_await Seconds(settings.transmitTimeOne);
    // The old points start from the place he leaves and would lead him back. With no way left,
    // HumanMind plans the rest from the new place.
    ClearPath();
    MoveTo(target);
    ShowBodyMethod(settings.transmitTimeTwo);
}

} // namespace ostrel
