/*
 * AimAt records the pointer's target and speed, and Step then moves the figure part of the way
 * towards either the pointer or a cell centre. A new target wakes the follower and drops any snap.
 */
#include "client/tilemap/DragFollower.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapGridRoot.h"

namespace ostrel {

namespace {

constexpr float arrivalDistance = 0.01f;

} // namespace

void DragFollower::AimAt(Vector3 point, float seconds) {
    if (target == point) {
        return;
    }
    fingerSpeed = target && seconds > 0 ? Distance(*target, point) / seconds : 0;
    target = point;
    moving = true;
    absorb = false;
}

std::optional<Vector3> DragFollower::Step(Vector3 from, Vec2PosInt heldCell, float seconds) {
    if (!moving) {
        return std::nullopt;
    }
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const DragArgs& args = CustomProjectSetting::Config().dragArgs;
    const Vec2PosInt cell = grid->EntityCell(*target);
    const Vector3 anchor = grid->EntityCellCenter(cell - heldCell);
    // Keeps the pointer's offset within its cell: 0.2 right of that cell's centre becomes 0.2
    // right of the anchor's.
    const Vector3 loose = *target + anchor - grid->EntityCellCenter(cell);

    const bool isNear = Distance(anchor, from) <= args.dragFollowSwitchDistance;
    // Once snapped, the figure stays so beyond the switch distance, until the target moves.
    absorb = fingerSpeed < args.fingerMinMoveSpeed && grid->GetPutable(cell) && (absorb || isNear);
    const Vector3 next =
        absorb ? Lerp(from, anchor, args.absorbSpeed * seconds) : Lerp(from, loose, args.dragFollowSpeed * seconds);
    moving = Distance(next, loose) >= arrivalDistance && Distance(next, anchor) >= arrivalDistance;
    return next;
}

} // namespace ostrel
