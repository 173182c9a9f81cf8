/*
 * Launches waves of crates when a cooldown ends, when the unlock mission is completed during play,
 * or on the developer flag. The cooldown advances only after the unlock. Each launch fixes the
 * path from the camera's current view, starts a routine that spawns the crates one by one, and
 * draws the next cooldown.
 */
#include "client/world/airdrops/AirdropManager.h"

#include "client/panels/missions/MissionItemModel.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/airdrops/AirdropItem.h"
#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

namespace {

float Draw(Vector2 range) {
    return App().Rng().Range(range.x, range.y);
}

} // namespace

OSTREL_REFLECT(AirdropManager) {
    OSTREL_FIELDS(unlockMission, coolDownRange, dropDelayRange, dropHeightRange, count, addPosLeft, addPosRight);
    OSTREL_FIELDS(moveSpeed, crateTemplate, gmDrop);
}

void AirdropManager::OnStart() {
    RestartCooldown();
    if (const auto row = GameDataSet::Instance().GetUnlockMissionData(unlockMission)) {
        missionModel = MissionItemModel::CreateMissionModel(*row);
        missionModel->SetMissionOwner(this);
    }
    // A mission that is already done unlocks the drops without a wave here; the first one waits
    // for the cooldown.
    TrySystemUnlock();
}

// Returns true once at most, so later mission changes cannot launch another wave.
bool AirdropManager::TrySystemUnlock() {
    if (systemUnlock || !missionModel || missionModel->State() < MissionState::Completed) {
        return false;
    }
    systemUnlock = true;
    return true;
}

void AirdropManager::OnMissionStateChange() {
    if (TrySystemUnlock()) {
        AirDrop();
    }
}

void AirdropManager::OnUpdate() {
    if (systemUnlock) {
        cdTimer.Advance();
    }
    // The exchange is evaluated first and clears the flag, so a request and an ended cooldown in
    // one frame make one wave.
    if (std::exchange(gmDrop, false) || (systemUnlock && cdTimer.IsEnd())) {
        AirDrop();
    }
}

void AirdropManager::RestartCooldown() {
    cdTimer = Timer(Draw(coolDownRange));
}

void AirdropManager::AirDrop() {
    const Vector2 center = TileMapGridRoot::Instance()->mapCamera->ScreenToWorld(Screen::Instance().Size() / 2).XY();
    StartRoutine(LaunchCrates(center + addPosLeft, center.x + addPosRight.x));
    // The wait counts from the launch, not from the last crate.
    RestartCooldown();
}

Routine AirdropManager::LaunchCrates(Vector2 start, float endX) {
    for (int i = 0; i < count; ++i) {
        const Vector3 position(start.x, start.y + Draw(dropHeightRange), 0);
        const Ref<SceneObject> crate =
            crateTemplate->Instantiate(position, TileMapGridRoot::Instance()->entityObjRoot.Get());
        crate->SetActive(true);
        crate->Find<AirdropItem>()->InitPath(endX, moveSpeed);
        co_await Seconds(Draw(dropDelayRange));
    }
}

} // namespace ostrel
