/*
 * Drives rubbish that is cleaned in turns, each started by StartCleanCommand and claimed by
 * GetCleanDoneRewardsCommand. The state follows from the finish time in the record and the task
 * queue. When the record changes, OnRecordChanged refreshes what depends on that property: the
 * turn with its reward, the countdown or the fog. The cleaning effect is brought up to date after
 * each such change.
 */
#include "client/world/items/PollutionTileMapItemModel.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/world/PoolReawrdItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/IServerService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(PollutionTileMapItemModel) {
    OSTREL_READ_ONLY(NestPollutionTileMapItemData, NestPollutionTileMapItem, RemainClean, MaxClean, RemainCleanString);
    OSTREL_READ_ONLY(NextDoneTime, CleanHeart, CleanTimeSpan, CurPollutionState, CountDown);
    OSTREL_COMMANDS(StartCleanCommand, AccelerateCommand, GetCleanDoneRewardsCommand);
}

PollutionTileMapItemModel::PollutionTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetPollutionTileMapItemData)),
      record(KindRecord(Inventory().PollutionTileMapItems())) {
    record->PropertyChanged.Add(this, &Self::OnRecordChanged);
    RefreshTurn();
    CheckCountDown();
}

void PollutionTileMapItemModel::OnInstantiate() {
    WatchMap();
    RefreshEffect();
}

void PollutionTileMapItemModel::Release() {
    // Read before the base is released, because the entity cannot be relied on afterwards.
    const bool wasOnMap = static_cast<bool>(entity);
    Base::Release();
    record->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    DestroyEffect(mEffectSaving);

    const CustomProjectSettingConfig& settings = CustomProjectSetting::Config();
    // The closing particle is for items that really stood on the map. The healthy tree's own item
    // is tested first, so it gets its own particle even if the list contains it too.
    if (wasOnMap && ItemID() == settings.healthyTreePollutionItemID) {
        CreateEffect(settings.particleData.healthyTreePollutionCleanParticle);
    } else if (wasOnMap && settings.AnimalPollutionItemIdList.Contains(ItemID())) {
        CreateEffect(settings.particleData.saveEndEffect);
    }
}

void PollutionTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "CleanHuman") {
        NotifyPropertyChanged("ShowTaskFog");
    } else if (name == "RemainClean") {
        RefreshTurn();
    } else if (name == "NextDoneTime") {
        CheckCountDown();
        NotifyPropertiesChanged({"CountDown", "CurPollutionState", "RemainTimeString"});
    }
    // Reached whichever property changed, so the effect follows CountDown without a branch of its
    // own.
    RefreshEffect();
}

void PollutionTileMapItemModel::RefreshTurn() {
    RefreshLife(MaxClean(), RemainClean());
    // There is no pool, so the reward that is shown is made up.
    const int healthyValue = row->CleanHealthyValues.GetValue(NextTurn());
    // Cleared first, so that the list holds just the next turn's reward and does not grow with
    // every turn.
    poolRewardItemModels->Clear();
    poolRewardItemModels->Add(New<PoolReawrdItemModel>(ItemType::SpecialItem, "Healthy", healthyValue));
    NotifyPropertiesChanged({"RemainCleanString", "CleanHeart", "EnoughEmptyGetPoolReward", "FirstPoolRewardIcon"});
}

void PollutionTileMapItemModel::RefreshEffect() {
    ShowEffect(mEffectSaving, CustomProjectSetting::Config().particleData.savingEffect, CountDown());
}

void PollutionTileMapItemModel::StartCleanCommand() {
    if (!CheckNpcState(CleanHeart())) {
        return;
    }
    if (CurPollutionState() == PollutionState::CanClean) {
        Enqueue(HumanTaskType::Clean);
        // The queue is not part of what OnRecordChanged watches, so the new state is announced by
        // hand.
        NotifyPropertyChanged("CurPollutionState");
    }
    // Both guide events depend only on CheckNpcState having passed, not on a task having been
    // queued. The question about 118 is asked before that event is sent below.
    if (!OstrelAnalyticsManager::NeedSendData("118", false)) {
        OstrelAnalyticsManager::Instance()->SendGuide("121");
    }
    OstrelAnalyticsManager::Instance()->SendGuide("118");
}

bool PollutionTileMapItemModel::RequestWork(HumanTaskType) {
    StartCleanCommand();
    // Read back from the state, as the command returns nothing. The type is ignored, because
    // cleaning is the only work here.
    return CurPollutionState() == PollutionState::CleanQueue;
}

void PollutionTileMapItemModel::AccelerateCommand() {
    if (CountDown()) {
        AccelerateWork(HumanTaskType::Clean, NextDoneTime(), record->CleanHuman());
    }
}

void PollutionTileMapItemModel::GetCleanDoneRewardsCommand() {
    if (CurPollutionState() == PollutionState::CleanDone) {
        // The reward is healthy value and not pieces for the map, so the last argument stays
        // empty.
        Server().EndCleanPollution(InstanceID(), {});
        FlyEcologyOfPool();
        OstrelAnalyticsManager::Instance()->SendGuide("119");
    }
}

void PollutionTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    // The command tests the state again itself, since it can also be called through its binding.
    TapToClaim(pointer, CurPollutionState() == PollutionState::CleanDone, {this, &Self::GetCleanDoneRewardsCommand});
}

} // namespace ostrel
