/*
 * Moves a boat along a route of points according to a single time value, and picks its animation
 * from how far it moved in the frame. OnCreate measures the route once; after that, callers set
 * the time and OnUpdate turns it into a distance, a position and, if needed, a change of state.
 */
#include "client/tilemap/VehicleMoveControl.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonViews.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(VehicleMoveControl) {
    OSTREL_FIELDS(boad, stopAnim, moveAnim, moveStartAnim, moveStopAnim, jumpAnim, jumpMoveDistance);
    OSTREL_FIELDS(targetPoints, zeroPointIndex, totalTime);
    OSTREL_READ_ONLY(TotalTime, MinTime, MaxTime, CurVehicleState);
    OSTREL_READ_WRITE(Time);
}

void VehicleMoveControl::OnCreate() {
    skeletonAnimation = boad->FindInChildren<SkeletonRenderer>(Inactive::Include);
    moveStartAnimLength = skeletonAnimation->AnimationLength(moveStartAnim);
    moveStopAnimLength = skeletonAnimation->AnimationLength(moveStopAnim);
    PreparePoints();
    // The distance moved is dropped here, so the first placement does not count as a jump.
    RefreshPosition();
}

void VehicleMoveControl::PreparePoints() {
    pointsDistance.Clear();
    float distance = 0;
    for (int index = 0; index < targetPoints.Count(); ++index) {
        const Vector3 position = targetPoints[index]->Position();
        Vector3 back;
        if (index > 0) {
            const Vector3 step = targetPoints[index - 1]->Position() - position;
            distance += Length(step);
            back = Normalized(step);
        }
        pointsDistance.Add({targetPoints[index], distance, 0, back});
    }
    if (pointsDistance.IsEmpty()) {
        return;
    }
    const float length = pointsDistance.Last().distance;
    const float zero = pointsDistance[Clamp(zeroPointIndex, 0, pointsDistance.Count() - 1)].distance;
    // Times are shared out by distance. With points at 0, 30 and 40, `zeroPointIndex` 1 and a
    // total of 20, they become -15, 0 and 5. A route without length gets 0 throughout, which
    // avoids a division by zero.
    for (PointDistance& point : pointsDistance) {
        point.time = length > 0 ? (point.distance - zero) / length * totalTime : 0;
    }
    time = Clamp(time, MinTime(), MaxTime());
}

void VehicleMoveControl::SetTime(float value) {
    if (value == time) {
        return;
    }
    time = value < MinTime() ? MinTime() : std::min(value, MaxTime());
}

void VehicleMoveControl::OnUpdate() {
    const float moved = RefreshPosition();
    // While the game is paused the boat still follows the time, but standing still must not be
    // taken for an arrival.
    if (App().Time().Scale() > 0) {
        RefreshAnimation(moved);
    }
}

float VehicleMoveControl::RefreshPosition() {
    if (pointsDistance.IsEmpty()) {
        return 0;
    }
    const float fraction = totalTime > 0 ? Clamp((time - MinTime()) / totalTime, 0.0f, 1.0f) : 0;
    const float target = fraction * pointsDistance.Last().distance;
    // The exact comparison is enough, because an unchanged time gives the same target, and
    // RefreshAnimation relies on getting exactly 0 then.
    if (target == curDistance) {
        return 0;
    }
    const PointDistance* next = &pointsDistance.Last();
    for (const PointDistance& point : pointsDistance) {
        if (point.distance >= target) {
            next = &point;
            break;
        }
    }
    // Measured back from the next point. On the route above, time 2 gives a target of 34, which is
    // 6 short of the point at 40.
    boad->SetPosition(next->point->Position() + next->toPreNormalized * (next->distance - target));
    const float moved = target - curDistance;
    curDistance = target;
    return moved;
}

void VehicleMoveControl::RefreshAnimation(float moved) {
    using enum VehicleState;
    // Tested first, so that a leap in time is not shown as sailing. Start and End match neither
    // branch below, so only a jump cuts them short; a boat that halts during Start first reaches
    // Move and then brakes.
    if (std::abs(moved) > jumpMoveDistance) {
        StopTransition();
        curVehicleState = Stop;
        if (jumpAnim) {
            jumpAnim->Play("VehicleJump");
        }
    } else if (curVehicleState == Move && moved == 0) {
        StopTransition();
        transition = StartRoutine(Transition(moveStopAnim, moveStopAnimLength, stopAnim, End, Stop));
    } else if (curVehicleState == Stop && moved != 0) {
        StopTransition();
        transition = StartRoutine(Transition(moveStartAnim, moveStartAnimLength, moveAnim, Start, Move));
    }
}

// The names are taken by value, so the routine keeps its own copies across the wait. `during` is
// set before the wait so that the frames in between do not start the transition again.
Routine VehicleMoveControl::Transition(std::string through, float length, std::string then, VehicleState during,
                                       VehicleState after) {
    skeletonAnimation->Play(through, false);
    curVehicleState = during;
    co_await Seconds(length);
    skeletonAnimation->Play(then, true);
    curVehicleState = after;
    transition = {};
}

void VehicleMoveControl::StopTransition() {
    transition.Stop();
    transition = {};
}

} // namespace ostrel
