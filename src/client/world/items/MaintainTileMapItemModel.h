/*
 * Declares the model of an animal that waits for a keeper's grooming. Its state comes from the
 * record's end time and the task queue, so nothing here has to be kept in step by hand, apart from
 * the note on hurrying. The countdown and the state both read MaintainDoneTime.
 */
#pragma once

#include "client/world/items/TimedItemModel.h"
#include "client/zoo/HumanTask.h"
#include "startup/services/analytics/AnalyticsEvents.h"

namespace ostrel {

/// A young animal that a keeper must groom before it grows up. The server then replaces it.
class MaintainTileMapItemModel final : public TimedItemModel, public IWorkTarget {
    OSTREL_OBJECT(MaintainTileMapItemModel, TimedItemModel)
public:
    // The values must stay in the order of Phase, because CurMaintainState casts one straight to
    // the other.
    OSTREL_NESTED_ENUM(MaintainState, MaintainNot, MaintainQueue, InMaintain, MaintainDone);

    explicit MaintainTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<MaintainTileMapItemData>& NestMaintainTileMapItemData() const { return row; }
    const Ref<MaintainTileMapItem>& NestMaintainTileMapItem() const { return record; }
    DateTime MaintainDoneTime() const { return record->MaintainDoneTime(); }
    // Above 0 while a keeper is assigned, which is what ShowTaskFog tests.
    int64_t MaintainHuman() const { return record->MaintainHuman(); }
    TimeSpan MaintainTimeSpan() const { return TimeSpan::FromSeconds(row->MaintainTime); }

    // Phase 0 gives MaintainNot and phase 3 gives MaintainDone, with no table between.
    MaintainState CurMaintainState() const {
        return MaintainState(PhaseOf(HumanTaskType::Maintain, MaintainDoneTime()));
    }
    bool CountDown() const { return IsRunning(MaintainDoneTime()); }
    TimeSpan RemainTimeSpan() const override { return RemainOf(MaintainDoneTime(), row->MaintainTime); }
    bool ShowTaskFog() const override { return MaintainHuman() > 0; }

    void StartMaintainCommand();
    void AccelerateCommand();
    bool RequestWork(HumanTaskType type) override;

private:
    void OnInstantiate() override { WatchMap(); }
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    bool IsCountingDown() const override { return CountDown(); }
    // The clock running out announces only the state. Effects and the report wait for a change of
    // the record's end time.
    void OnCountDownEnded() override { NotifyPropertyChanged("CurMaintainState"); }
    void OnRecordChanged(Object& sender, PropertyName name);
    // Called for a change of the record's end time, not for the clock running out.
    void OnDoneTimeChanged();

    Row<MaintainTileMapItemData> row;
    Ref<MaintainTileMapItem> record;
    /// How the player last hurried it, for the next report.
    PollutionAccelerateType mAccelerateType = PollutionAccelerateType::None;
    // Shown while the countdown runs. Being weak, the reference does not keep the effect alive.
    Weak<SceneObject> mEffectMaintaining;
    Weak<SceneObject> mEffectTopLevel;
};

} // namespace ostrel
