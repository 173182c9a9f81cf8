/*
 * Runs a crop on the map from ripening through its reaps to its digging up. CurCropState stores
 * nothing: it is worked out on each call from the record's RemainReap, NextReap and NextUproot and
 * from the queued keeper tasks. Commands test that state and then ask the server or queue a task.
 * The server's answer arrives as a change of the record, and OnRecordChanged then clears inputLock
 * and refreshes rewards, countdown and views. The particle effect follows separately, taken down
 * and started anew by RestartEffect.
 */
#include "client/world/items/CropTileMapItemModel.h"

#include "client/panels/shop/AccelerateViewModel.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "server/link/IServerService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

// In seconds. Each restart begins the wait again, so a burst of changes ends in a single effect.
constexpr float effectDelay = 0.5f;

// Rewards of other types ahead of the first map item are passed over. The crop's row must list at
// least one map item, because the result is used unchecked.
Row<TileMapItemData> HarvestOf(const CropTileMapItemData& crop) {
    const auto isMapItem = [](const RandomAmountReward& reward) { return reward.ItemType == ItemType::TileMapItem; };
    return GameDataSet::Instance().GetTileMapItemData(crop.ReapReward.FirstWhere(isMapItem).ItemID);
}

} // namespace

OSTREL_REFLECT(CropTileMapItemModel) {
    OSTREL_READ_ONLY(NestCropTileMapItemData, NestCropTileMapItem, HarvestTileMapItemData, HarvestIcon);
    OSTREL_READ_ONLY(RemainReap, MaxReap, RemainReapString, NextReap, NextUproot, UprootStamina, UprootTimeSpan);
    OSTREL_READ_ONLY(CurCropState, ReapCountDown, UprootCountDown);
    OSTREL_READ_WRITE(FeedAnimal_ReapTarget);
    OSTREL_COMMANDS(ReapCommand, StartUprootCommand, UprootCommand, AccelerateCommand);
}

// Members are initialised in their order of declaration, so row must stay declared ahead of
// harvestTileMapItemData, which is looked up from it.
CropTileMapItemModel::CropTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetCropTileMapItemData)),
      record(KindRecord(Inventory().CropTileMapItems())), harvestTileMapItemData(HarvestOf(*row)) {
    record->PropertyChanged.Add(this, &Self::OnRecordChanged);
    RefreshLife(MaxReap(), RemainReap());
    RefreshRewardPools(record->RewardsPool());
    CheckCountDown();
}

void CropTileMapItemModel::OnInstantiate() {
    WatchMap();
    RestartEffect();
}

// The routine is stopped before the effect is destroyed, otherwise a pending wait could still
// create an effect for a released crop.
void CropTileMapItemModel::Release() {
    Base::Release();
    record->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    effectTask.Stop();
    DestroyEffect(effect);
}

// While reaps remain, only NextReap matters. With RemainReap 2 and NextReap still ahead the crop
// is Growing, and once that time has passed it is CanReap. At 0 the uproot task decides.
CropTileMapItemModel::CropState CropTileMapItemModel::CurCropState() const {
    if (RemainReap() != 0) {
        return ReapCountDown() ? CropState::Growing : CropState::CanReap;
    }
    // Indexed by the number of the phase, so the entries must keep the order of Phase: not
    // started, queued, running, done.
    constexpr CropState byPhase[] = {CropState::NeedUproot, CropState::UprootQueue, CropState::Uprooting,
                                     CropState::CanUproot};
    return byPhase[static_cast<int>(PhaseOf(HumanTaskType::Uproot, NextUproot()))];
}

// Splits on RemainReap just as CurCropState and IsCountingDown do. The three must agree, or the
// time shown would belong to the wrong timer.
TimeSpan CropTileMapItemModel::RemainTimeSpan() const {
    return RemainReap() != 0 ? RemainOf(NextReap(), 0) : RemainOf(NextUproot(), row->UprootTime);
}

// The icon for a finished crop stays through all four uproot states.
std::string CropTileMapItemModel::ShowIcon() const {
    if (RemainReap() == 0) {
        return row->ReapDoneIcon;
    }
    return ReapCountDown() ? row->BeReapIcon : row->CanReapIcon;
}

// Any change of the record counts as the server's answer and lets input through again, whichever
// property it was.
void CropTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    inputLock = false;
    if (name == "UprootHuman") {
        NotifyPropertyChanged("ShowTaskFog");
    } else if (name == "RewardsPool") {
        RefreshRewardPools(record->RewardsPool());
    } else {
        // Reached by every other property, among them RemainReap, NextReap and NextUproot, which
        // all feed the state.
        CheckCountDown();
        RefreshLife(MaxReap(), RemainReap());
        NotifyPropertiesChanged({"CurCropState", "ShowIcon", "RemainReapString", "RemainTimeString"});
    }
    RestartEffect();
}

void CropTileMapItemModel::TileMapEntityData_PropertyChanged(Object& sender, PropertyName name) {
    Base::TileMapEntityData_PropertyChanged(sender, name);
    // These are the flags that RestartEffect tests, so a change in one of them can permit or
    // forbid the effect.
    if (name == "BeFog" || name == "Blocked" || name == "BeDrag") {
        RestartEffect();
    }
}

CropTileMapItemModel::InteractionResult
CropTileMapItemModel::OstrelTileMapEntity_OnEndDragEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnEndDragEvent(pointer);
    RestartEffect();
    return InteractionResult::None;
}

void CropTileMapItemModel::RefreshPos() {
    Base::RefreshPos();
    RestartEffect();
}

// Can be called at any time and as often as needed. Two calls 0.2 seconds apart give one effect,
// 0.5 seconds after the second.
void CropTileMapItemModel::RestartEffect() {
    effectTask.Stop();
    DestroyEffect(effect);
    // The entity runs the routine, so nothing starts without one. A crop with no reaps left shows
    // no effect while it waits to be dug up.
    if (entity && RemainReap() != 0 && !BeDrag() && !BeFog() && !Blocked()) {
        effectTask = entity->StartRoutine(this, ShowEffectLater());
    }
}

Routine CropTileMapItemModel::ShowEffectLater() {
    co_await Seconds(effectDelay);
    const ParticleData& effects = CustomProjectSetting::Config().particleData;
    // The countdown is read after the wait, so a crop that ripens during the delay gets the effect
    // for a ripe one.
    effect = CreateEffect(ReapCountDown() ? effects.cropGrowingEffect : effects.cropCanReapEffect);
}

// Nothing is sent when ClaimPool yields no cells. The crop keeps its own cell, since it stays on
// the map after a reap.
void CropTileMapItemModel::ReapCommand() {
    if (inputLock || CurCropState() != CropState::CanReap) {
        return;
    }
    // A crop's claims fly no ecology icons, although a reap earns ecology.
    if (const std::optional<CellSet> cells = ClaimPool(OwnCell::Kept, {.ecologyIcons = false})) {
        Server().ReapCrop(InstanceID(), *cells);
        // Reported only once the request has gone out, and only in this tutorial stage.
        if (TutorialManager::Instance()->InTutorialStage(ConditionTutorialStage::FeedAnimal)) {
            OstrelAnalyticsManager::Instance()->SendGuide("171");
        }
    }
}

void CropTileMapItemModel::StartUprootCommand() {
    if (CheckNpcState(UprootStamina()) && CurCropState() == CropState::NeedUproot) {
        // Queueing does not wait for a change of the record, so the new state is announced here by
        // hand.
        Enqueue(HumanTaskType::Uproot);
        NotifyPropertyChanged("CurCropState");
    }
}

void CropTileMapItemModel::UprootCommand() {
    if (inputLock || CurCropState() != CropState::CanUproot) {
        return;
    }
    // Unlike a reap, this removes the crop, so its own cell counts as free for the rewards.
    if (const std::optional<CellSet> cells = ClaimPool(OwnCell::Freed, {.ecologyIcons = false})) {
        Server().UprootCrop(InstanceID(), *cells);
    }
}

// Hurrying the growth is requested at once when it costs 0, while a cost of 5 opens the panel
// instead. In other states than Uprooting and Growing nothing happens.
void CropTileMapItemModel::AccelerateCommand() {
    const CropState state = CurCropState();
    if (state == CropState::Uprooting) {
        AccelerateWork(HumanTaskType::Uproot, NextUproot(), record->UprootHuman());
    } else if (state == CropState::Growing && AccelerateConsumeAmount() <= 0) {
        Server().AccelerateReapCrop(InstanceID());
    } else if (state == CropState::Growing) {
        AccelerateViewModel::Instance()->OpenCropGrowAccelerate(NextReap(), InstanceID());
    }
}

void CropTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    // A locked crop swallows the click whole, so not even the info panel toggles.
    if (inputLock) {
        return;
    }
    switch (CurCropState()) {
    case CropState::CanReap:
        return ReapCommand();
    case CropState::Uprooting:
        return AccelerateCommand();
    case CropState::CanUproot:
        return UprootCommand();
    // Growing, NeedUproot and UprootQueue land here. Only for these does the base class get the
    // click.
    default:
        SetShowInfo(!ShowInfo());
        Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    }
}

} // namespace ostrel
