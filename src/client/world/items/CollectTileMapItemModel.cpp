/*
 * Runs a source that is used up after a fixed number of turns. StartCollectCommand queues the
 * work, the record's changes drive the countdown and the pool, and a tap on a finished turn claims
 * the finds and reports their cells to the server. The effect shown during collecting follows
 * CountDown. The constructor subscribes to the record and to the tutorial mask, and Release must
 * undo both.
 */
#include "client/world/items/CollectTileMapItemModel.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tutorial/TutorialMaskGenerator.h"
#include "client/world/PoolReawrdItemModel.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/IServerService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(CollectTileMapItemModel) {
    OSTREL_READ_ONLY(NestCollectTileMapItemData, NestCollectTileMapItem, RemainCollect, MaxCollect, RemainOverZero);
    OSTREL_READ_ONLY(RemainCollectString, NextCollectDone, CollectHeart, CollectTimeSpan, CurCollectState, CountDown);
    OSTREL_READ_WRITE(TutorialMesh);
    OSTREL_COMMANDS(StartCollectCommand, AccelerateCommand, GetCollectDoneRewardsCommand);
}

CollectTileMapItemModel::CollectTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetCollectTileMapItemData)),
      record(KindRecord(Inventory().CollectTileMapItems())) {
    record->PropertyChanged.Add(this, &Self::OnRecordChanged);
    TutorialMaskGenerator::OnEnableStateChange().Add(this, &Self::SetTutorialMesh);
    // The record may already hold a pool or a running turn, and no change will announce those, so
    // they are applied once here.
    RefreshLife(MaxCollect(), RemainCollect());
    RefreshRewardPools(record->RewardsPool());
    CheckCountDown();
}

void CollectTileMapItemModel::Release() {
    Base::Release();
    record->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    TutorialMaskGenerator::OnEnableStateChange().Remove(this, &Self::SetTutorialMesh);
    DestroyEffect(mEffectCollecting);
}

void CollectTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    // Done for every property, so whichever change arrives first lets the player claim again.
    inputLock = false;
    if (name == "CollectHuman") {
        NotifyPropertyChanged("ShowTaskFog");
    } else if (name == "RemainCollect") {
        // The heart cost is among these because it is looked up by turn, and the turn is derived
        // from RemainCollect.
        NotifyPropertiesChanged({"RemainOverZero", "RemainCollectString", "CollectHeart", "RemainTimeString"});
        RefreshLife(MaxCollect(), RemainCollect());
    } else if (name == "NextCollectDone") {
        // A new finishing time may start or end a countdown, so it is checked before the view is
        // told.
        CheckCountDown();
        NotifyPropertiesChanged({"CountDown", "CurCollectState", "RemainTimeString"});
    } else if (name == "RewardsPool") {
        RefreshRewardPools(record->RewardsPool());
    }
}

void CollectTileMapItemModel::TileMapItemViewModelInstance_PropertyChanged(Object& sender, PropertyName name) {
    Base::TileMapItemViewModelInstance_PropertyChanged(sender, name);
    // Handed the current CountDown at each notice, so the effect needs no start or stop calls
    // elsewhere. The notices that OnRecordChanged raises for a new finishing time matter here as
    // well.
    ShowEffect(mEffectCollecting, CustomProjectSetting::Config().particleData.collectingEffect, CountDown());
}

void CollectTileMapItemModel::StartCollectCommand() {
    // Only a source in CanCollect is queued, so repeated presses do not queue the same turn twice.
    if (CheckNpcState(CollectHeart()) && CurCollectState() == CollectState::CanCollect) {
        Enqueue(HumanTaskType::Collect_1);
        NotifyPropertiesChanged({"CurCollectState", "RemainTimeString"});
    }
}

// There is a single kind of work here, so the type is ignored. True also when the turn was queued
// before the call.
bool CollectTileMapItemModel::RequestWork(HumanTaskType) {
    StartCollectCommand();
    return CurCollectState() == CollectState::CollectQueue;
}

void CollectTileMapItemModel::AccelerateCommand() {
    if (CountDown()) {
        AccelerateWork(HumanTaskType::Collect_1, NextCollectDone(), record->CollectHuman());
    }
}

void CollectTileMapItemModel::GetCollectDoneRewardsCommand() {
    if (inputLock || CurCollectState() != CollectState::CollectDone) {
        return;
    }
    // The guide follows a find that has none of its kind on the map yet, and so lands beside the shrub.
    const bool landsBeside = poolRewardItemModels->Items().Any([](const Ref<PoolReawrdItemModel>& reward) {
        return reward->RewardType() == ItemType::TileMapItem &&
               !TileMapEntityControllerEx::MaxAroundSameCenter(reward->ReawardID());
    });
    // With turns left the source keeps its cell. After the last one, when RemainCollect is 0, it
    // leaves the map and its cell can take a find.
    if (const std::optional<CellSet> cells = ClaimPool(RemainOverZero() ? OwnCell::Kept : OwnCell::Freed)) {
        Server().EndCollect(InstanceID(), *cells);
        if (landsBeside) {
            OstrelAnalyticsManager::Instance()->SendGuide("141");
        }
    }
}

void CollectTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    TapToClaim(pointer, CurCollectState() == CollectState::CollectDone, {this, &Self::GetCollectDoneRewardsCommand});
}

} // namespace ostrel
