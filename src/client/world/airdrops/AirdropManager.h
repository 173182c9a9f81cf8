#pragma once

#include "client/panels/missions/IMissionOwner.h"
#include "engine/scene/SceneObject.h"
#include "framework/dispatch/Timer.h"

namespace ostrel {

class MissionItemModel;

/// Sends waves of crates drifting across the view, once its unlock mission is done.
class AirdropManager final : public Component, public IMissionOwner {
    OSTREL_OBJECT(AirdropManager, Component)
public:
    /// Launches a wave now, and begins the wait for the next.
    void AirDrop();
    void OnMissionStateChange() override;
    /// True when this has unlocked the drops.
    bool TrySystemUnlock();

    /// For developers: the next frame launches a wave.
    bool gmDrop = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    void RestartCooldown();
    Routine LaunchCrates(Vector2 start, float endX);

    int unlockMission = 11;
    // Each range is drawn from anew: the seconds between waves and between crates, and a crate's height.
    Vector2 coolDownRange;
    Vector2 dropDelayRange;
    Vector2 dropHeightRange;
    int count = 10;
    // From the middle of the view.
    Vector2 addPosLeft{-13, 0};
    Vector2 addPosRight{13, 0};
    float moveSpeed = 1;
    Ref<SceneObject> crateTemplate;

    Timer cdTimer;
    Ref<MissionItemModel> missionModel;
    bool systemUnlock = false;
};

} // namespace ostrel
