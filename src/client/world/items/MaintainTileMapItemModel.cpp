/*
 * Follows a young animal's grooming from the queued task to its end. StartMaintainCommand queues
 * the work, and the server's new MaintainDoneTime then leads through OnRecordChanged to
 * OnDoneTimeChanged, which switches effects and reports to analytics. AccelerateCommand leaves a
 * note of how the work was hurried, for that same method to pick up.
 */
#include "client/world/items/MaintainTileMapItemModel.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(MaintainTileMapItemModel) {
    OSTREL_READ_ONLY(NestMaintainTileMapItemData, NestMaintainTileMapItem, MaintainDoneTime, MaintainHuman);
    OSTREL_READ_ONLY(MaintainTimeSpan, CurMaintainState, CountDown);
    OSTREL_COMMANDS(StartMaintainCommand, AccelerateCommand);
}

MaintainTileMapItemModel::MaintainTileMapItemModel(int64_t instanceID)
    : Base(instanceID), row(KindRow(&GameDataSet::GetMaintainTileMapItemData)),
      record(KindRecord(Inventory().MaintainTileMapItems())) {
    record->PropertyChanged.Add(this, &Self::OnRecordChanged);
    CheckCountDown();
}

// Both effects are held weakly and belong to this model, so they are destroyed here.
void MaintainTileMapItemModel::Release() {
    Base::Release();
    record->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    DestroyEffect(mEffectTopLevel);
    DestroyEffect(mEffectMaintaining);
}

void MaintainTileMapItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "MaintainHuman") {
        NotifyPropertyChanged("ShowTaskFog");
    } else if (name == "MaintainDoneTime") {
        OnDoneTimeChanged();
    }
}

// Runs both when the work gets its end time and when that time changes later. CountDown tells the
// cases apart.
void MaintainTileMapItemModel::OnDoneTimeChanged() {
    CheckCountDown();
    NotifyPropertiesChanged({"CountDown", "CurMaintainState", "RemainTimeString"});

    const ParticleData& effects = CustomProjectSetting::Config().particleData;
    // Takes the note and clears it in one step, before any branch, so a hurry marks one report and
    // cannot leak into the next.
    const PollutionAccelerateType hurried = std::exchange(mAccelerateType, PollutionAccelerateType::None);
    ShowEffect(mEffectMaintaining, effects.maintainingEffect, CountDown());
    if (CountDown()) {
        // An end time still ahead is reported as a start.
        OstrelAnalyticsManager::Instance()->Maintain(ItemID(), AnalyticsMaintainState::MaintainStart, hurried);
    } else if (CurMaintainState() == MaintainState::MaintainDone && entity) {
        OstrelAnalyticsManager::Instance()->Maintain(ItemID(), AnalyticsMaintainState::MaintainEnd, hurried);
        CreateEffect(effects.maintainEndEffect);
        // The flag is true only for an animal whose MergeItemID is empty, that is, one with
        // nothing further to merge into.
        ShowEffect(mEffectTopLevel, effects.animalTopLevelEffect, nestData->MergeItemID.empty());
    }
}

void MaintainTileMapItemModel::StartMaintainCommand() {
    if (CurMaintainState() == MaintainState::MaintainNot) {
        Enqueue(HumanTaskType::Maintain);
        // The queue has changed but the record has not, so the state is announced here.
        NotifyPropertyChanged("CurMaintainState");
    }
}

// Also true if the animal was queued before the call, since only the resulting state is tested.
bool MaintainTileMapItemModel::RequestWork(HumanTaskType) {
    StartMaintainCommand();
    return CurMaintainState() == MaintainState::MaintainQueue;
}

void MaintainTileMapItemModel::AccelerateCommand() {
    if (CountDown()) {
        // Set before the request, so that the note is in place when the changed end time arrives.
        mAccelerateType = AccelerateFree() ? PollutionAccelerateType::Free : PollutionAccelerateType::Pay;
        AccelerateWork(HumanTaskType::Maintain, MaintainDoneTime(), MaintainHuman());
    }
}

void MaintainTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    // A finished animal no longer toggles its info.
    if (CurMaintainState() != MaintainState::MaintainDone) {
        SetShowInfo(!ShowInfo());
    }
}

} // namespace ostrel
