#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class Animator;
class SkeletonRenderer;

/// The ferry that brings the tourists. One number moves it along its route: the time, which is 0 where it lies at
/// the pier, negative on the way in and positive on the way out. Its figure sets off, sails and brakes as it moves.
class VehicleMoveControl final : public Component, public SceneSingleton<VehicleMoveControl> {
    OSTREL_OBJECT(VehicleMoveControl, Component)
public:
    OSTREL_NESTED_ENUM(VehicleState, Stop, Start, Move, End);

    /// One point of the prepared route.
    struct PointDistance {
        Weak<SceneObject> point;
        /// Along the route from its first point.
        float distance = 0;
        /// When the ferry passes it.
        float time = 0;
        /// Back along the stretch that leads into it.
        Vector3 toPreNormalized;
    };

    float TotalTime() const { return totalTime; }
    float MinTime() const { return pointsDistance.IsEmpty() ? 0 : pointsDistance.First().time; }
    float MaxTime() const { return pointsDistance.IsEmpty() ? 0 : pointsDistance.Last().time; }
    float Time() const { return time; }
    /// Clamped to the route.
    void SetTime(float value);
    VehicleState CurVehicleState() const { return curVehicleState; }
    void StopTransition();

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Lays the route out at one even speed, with the time 0 at `zeroPointIndex`.
    void PreparePoints();
    /// Gives how far it has moved.
    float RefreshPosition();
    void RefreshAnimation(float moved);
    Routine Transition(std::string through, float length, std::string then, VehicleState during, VehicleState after);

    Weak<SceneObject> boad;
    std::string stopAnim;
    std::string moveAnim;
    std::string moveStartAnim;
    std::string moveStopAnim;
    Weak<Animator> jumpAnim;
    float jumpMoveDistance = 1;
    float moveStartAnimLength = 0;
    float moveStopAnimLength = 0;
    List<Weak<SceneObject>> targetPoints;
    int zeroPointIndex = 0;
    float totalTime = 0;
    float time = 0;
    float curDistance = 0;
    List<PointDistance> pointsDistance;
    VehicleState curVehicleState = VehicleState::Stop;
    Weak<SkeletonRenderer> skeletonAnimation;
    RoutineHandle transition;
};

} // namespace ostrel
