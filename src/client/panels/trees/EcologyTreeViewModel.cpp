/*
 * Gathers what the player's current level paid and keeps it until a box can show it.
 * LoadCurrentLevelReward fills the list and raises a flag; CheckLevelUpMessageBox spends the flag
 * and opens the box. Levels gained between the two calls share that one flag, and each load
 * replaces the list.
 */
#include "client/panels/trees/EcologyTreeViewModel.h"

#include "client/panels/PlayerCharacter.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/GameDataSet.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

constexpr int guidedLevel = 3;
constexpr std::string_view guidedLevelStep = "153";

} // namespace

OSTREL_REFLECT(EcologyTreeViewModel) {
    OSTREL_READ_ONLY(Level, NormalRewards, NormalRewardsEmpty, PreHeartCap, CurHeartCap);
    OSTREL_COMMANDS(ExitCommand);
}

int EcologyTreeViewModel::Level() const {
    return PlayerCharacter::Instance().EcologyLevel();
}

int EcologyTreeViewModel::CurHeartCap() const {
    return PlayerCharacter::Instance().PlayerMsg()->HeartState()->Capacity();
}

void EcologyTreeViewModel::Release() {
    normalRewards->Clear();
    preHeartCap = CurHeartCap();
}

void EcologyTreeViewModel::LoadCurrentLevelReward() {
    // Clearing first keeps an earlier level's rewards out of this one and resets preHeartCap to
    // the present capacity, from which AddReward counts back.
    Release();
    const Row<EcologyTreeLevelData> row = GameDataSet::Instance().GetEcologyTreeLevelData(Level());
    if (!row || row->Rewards.IsEmpty()) {
        return;
    }
    pendingReward = true;
    for (const SimpleReward& reward : row->Rewards) {
        AddReward(reward);
    }
    NotifyPropertiesChanged({"Level", "NormalRewardsEmpty", "PreHeartCap", "CurHeartCap"});
}

// The player's record already counts the new hearts, so the earlier capacity is found by
// subtraction: with 6 now and a Cap reward of 1, preHeartCap becomes 5. Items that are not reward
// items are skipped.
void EcologyTreeViewModel::AddReward(const SimpleReward& reward) {
    const Row<IItemData> item = GameDataSet::Instance().GetItem(reward.ItemID);
    if (!Cast<IRewardItemData>(item)) {
        return;
    }
    if (reward.ItemType != ItemType::Heart) {
        return normalRewards->Add(New<LevelUpRewardDetailModel>(item, reward.Amount));
    }
    // Hearts are not listed: the capacity has its own row, and hearts to spend show on the counter.
    const Row<HeartItemData> heart = Cast<HeartItemData>(item);
    if (heart && heart->AddHeartType == AddHeartType::Cap) {
        preHeartCap -= reward.Amount;
    }
}

bool EcologyTreeViewModel::CheckLevelUpMessageBox() {
    // Reading and lowering the flag in one step lets a loaded reward open the box once, however
    // often this is asked.
    if (!std::exchange(pendingReward, false)) {
        return false;
    }
    MessageBoxManager::Instance()->Open(MainMenuStateName::LevelUpMessageBox);
    GameAudioManager::Play(AudioName::LevelUp);
    return true;
}

void EcologyTreeViewModel::ExitCommand() {
    if (Level() == guidedLevel) {
        OstrelAnalyticsManager::Instance()->SendGuide(guidedLevelStep);
    }
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

} // namespace ostrel
