/*
 * Runs the cycle of a source that is collected from until it is worn out and then mended. Commands
 * put work in the queue or claim the pool, and the state is worked out anew from the record, the
 * queue and the clock whenever it is asked for. Changes to the record come back through
 * OnRecordChanged, which refreshes the life, the stars, the pool and the countdown and notifies
 * the view.
 */
#include "client/world/items/CollectFixTileMapItemModel.h"

#include "client/presentation/effects/MergeRewardPopManager.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/IServerService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(CollectFixTileMapItemModel) {
    OSTREL_READ_ONLY(NestCollectFixTileMapItemData, NestCollectFixTileMapItem, Exp, Star, StarMax, StarItemModels);
    OSTREL_READ_ONLY(RemainCollect, MaxCollect, RemainCollectString, NextCollectDone, NextFixDone, CollectHeart);
    OSTREL_READ_ONLY(CollectTimeSpan, FixTimeSpan, CurCollectFixState, CollectCountDown, FixCountDown);
    OSTREL_COMMANDS(StartCollectCommand, StartFixCommand, AccelerateCommand, GetCollectDoneRewardsCommand);
}

// The experience at loading goes into preExp, so only what is gained later pops up. It reads the
// record, which is declared, and so initialised, before it.
CollectFixTileMapItemModel::CollectFixTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetCollectFixTileMapItemData)),
      record(KindRecord(Inventory().CollectFixTileMapItems())), preExp(Exp()) {
    record->PropertyChanged.Add(this, &Self::OnRecordChanged);
    RefreshStars(*starItemModels, row->LevelMaxExp, Exp());
    RefreshLife(MaxCollect(), RemainCollect());
    RefreshRewardPools(record->RewardsPool());
    CheckCountDown();
}

void CollectFixTileMapItemModel::OnInstantiate() {
    Base::OnInstantiate();
    WatchMap();
}

void CollectFixTileMapItemModel::Release() {
    Base::Release();
    record->PropertyChanged.Remove(this, &Self::OnRecordChanged);
}

// Counts the thresholds reached. With thresholds 10 and 30, an Exp of 10 gives 1, as 30 is the
// first one ahead; at 30 none is ahead and StarMax, 2, is returned.
int CollectFixTileMapItemModel::Star() const {
    const int firstAhead = row->LevelMaxExp.IndexWhere([this](int threshold) { return Exp() < threshold; });
    return firstAhead >= 0 ? firstAhead : StarMax();
}

CollectFixTileMapItemModel::CollectFixState CollectFixTileMapItemModel::CurCollectFixState() const {
    if (!IsBroken()) {
        return CollectFixState(PhaseOf(HumanTaskType::Collect_2, NextCollectDone()));
    }
    if (FixCountDown()) {
        return CollectFixState::Fixing;
    }
    // The mending is not running here, so NoTime is passed and only a place in the queue can tell
    // FixQueue from NeedFix.
    return PhaseOf(HumanTaskType::Fix, NoTime) == Phase::Queued ? CollectFixState::FixQueue : CollectFixState::NeedFix;
}

TimeSpan CollectFixTileMapItemModel::RemainTimeSpan() const {
    return IsBroken() ? RemainOf(NextFixDone(), row->FixTimes.GetValue(Star()))
                      : RemainOf(NextCollectDone(), CollectSeconds());
}

void CollectFixTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    // Any change of the record lifts the lock that GetCollectDoneRewardsCommand checks.
    inputLock = false;
    if (name == "CollectHuman" || name == "FixHuman") {
        return NotifyPropertyChanged("ShowTaskFog");
    }
    if (name == "RewardsPool") {
        return RefreshRewardPools(record->RewardsPool());
    }
    // There is no return here: a new star can change MaxCollect, so the life and the texts below
    // must be refreshed too.
    if (name == "Exp") {
        OnExpChanged();
    }
    CheckCountDown();
    RefreshLife(MaxCollect(), RemainCollect());
    NotifyPropertiesChanged(
        {"CurCollectFixState", "ShowIcon", "RemainCollectString", "CollectHeart", "RemainTimeString"});
}

void CollectFixTileMapItemModel::OnExpChanged() {
    NotifyPropertiesChanged({"Exp", "Star", "MaxCollect"});
    RefreshStars(*starItemModels, row->LevelMaxExp, Exp());
    // A mending that fell due while the game was closed is pushed before there is an entity.
    if (Exp() > preExp && entity) {
        int index = 0;
        MergeRewardPopManager::Instance()->DoRewardPop(ItemType::Exp, Exp() - preExp, entityData->WorldPos(), index);
    }
    // Moves on even when nothing popped up, and never back. From 20, an Exp of 25 pops 5 and
    // leaves 25 here; a later fall to 22 keeps 25, so the same gain is not shown twice.
    preExp = std::max(preExp, Exp());
}

void CollectFixTileMapItemModel::StartCollectCommand() {
    if (CheckNpcState(CollectHeart()) && CurCollectFixState() == CollectFixState::CanCollect) {
        Enqueue(HumanTaskType::Collect_2);
        NotifyPropertyChanged("CurCollectFixState");
    }
}

// Mending asks for no hearts, in keeping with EnoughHeartFor.
void CollectFixTileMapItemModel::StartFixCommand() {
    if (CurCollectFixState() == CollectFixState::NeedFix) {
        Enqueue(HumanTaskType::Fix);
        NotifyPropertyChanged("CurCollectFixState");
        OstrelAnalyticsManager::Instance()->SendEvent(active_log{"1", ""}, true);
    }
}

// The answer comes from the state after the command, so work that was already queued also gives
// true.
bool CollectFixTileMapItemModel::RequestWork(HumanTaskType type) {
    if (type == HumanTaskType::Fix) {
        StartFixCommand();
        return CurCollectFixState() == CollectFixState::FixQueue;
    }
    StartCollectCommand();
    return CurCollectFixState() == CollectFixState::CollectQueue;
}

// Speeds up the mending if it runs, otherwise the collecting; with neither running it does
// nothing.
void CollectFixTileMapItemModel::AccelerateCommand() {
    if (FixCountDown()) {
        AccelerateWork(HumanTaskType::Fix, NextFixDone(), record->FixHuman());
    } else if (CollectCountDown()) {
        AccelerateWork(HumanTaskType::Collect_2, NextCollectDone(), record->CollectHuman());
    }
}

void CollectFixTileMapItemModel::GetCollectDoneRewardsCommand() {
    if (inputLock || CurCollectFixState() != CollectFixState::CollectDone) {
        return;
    }
    // The source stays on the map, so its own cell is not offered to the finds. If the claim gives
    // no cells, the server is not told.
    if (const std::optional<CellSet> cells = ClaimPool(OwnCell::Kept, {.throwParticle = false})) {
        Server().EndCollect(InstanceID(), *cells);
    }
}

void CollectFixTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    TapToClaim(pointer, CurCollectFixState() == CollectFixState::CollectDone,
               {this, &Self::GetCollectDoneRewardsCommand});
}

} // namespace ostrel
