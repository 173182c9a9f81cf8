/*
 * Declares the model of a source that has a set number of turns and no mending. What it shows is
 * derived from the row, the record and the clock at each call; its own state is just the
 * collecting effect and the tutorial flag. The turn number picks the heart cost and the duration,
 * and IWorkTarget lets others request the work.
 */
#pragma once

#include "client/world/items/TimedItemModel.h"
#include "client/zoo/HumanTask.h"

namespace ostrel {

/// A source from which a keeper collects a fixed number of times. Each turn fills its pool, and it leaves the map with
/// the last claim.
class CollectTileMapItemModel final : public TimedItemModel, public IWorkTarget {
    OSTREL_OBJECT(CollectTileMapItemModel, TimedItemModel)
public:
    // CurCollectState casts a Phase to this type, so the values must stay in the order of Phase.
    OSTREL_NESTED_ENUM(CollectState, CanCollect, CollectQueue, Collecting, CollectDone);

    explicit CollectTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<CollectTileMapItemData>& NestCollectTileMapItemData() const { return row; }
    const Ref<CollectTileMapItem>& NestCollectTileMapItem() const { return record; }
    int RemainCollect() const { return record->RemainCollect(); }
    int MaxCollect() const { return row->MaxCollect; }
    bool RemainOverZero() const { return RemainCollect() > 0; }
    std::string RemainCollectString() const { return Format("{0}/{1}", RemainCollect(), MaxCollect()); }
    DateTime NextCollectDone() const { return record->NextCollectDone(); }
    int CollectHeart() const { return row->CollectHearts.GetValue(NextTurn()); }
    TimeSpan CollectTimeSpan() const { return TimeSpan::FromSeconds(row->CollectTimes.GetValue(NextTurn())); }

    CollectState CurCollectState() const { return CollectState(PhaseOf(HumanTaskType::Collect_1, NextCollectDone())); }
    bool CountDown() const { return IsRunning(NextCollectDone()); }
    TimeSpan RemainTimeSpan() const override {
        // Takes the duration from the same entry as CollectTimeSpan, so the two agree on the
        // length of a turn.
        return RemainOf(NextCollectDone(), row->CollectTimes.GetValue(NextTurn()));
    }
    bool ShowTaskFog() const override { return record->CollectHuman() > 0; }
    bool EnoughHeartToCollect() const { return HasHearts(CollectHeart()); }

    /// The tutorial's mask is on.
    bool TutorialMesh() const { return tutorialMesh; }
    // Also the handler of the tutorial mask's event, so its signature must fit that event.
    void SetTutorialMesh(bool value) { SetProperty(tutorialMesh, value, "TutorialMesh"); }

    void StartCollectCommand();
    void AccelerateCommand();
    void GetCollectDoneRewardsCommand();
    bool EnoughHeartFor(HumanTaskType) const override { return EnoughHeartToCollect(); }
    bool RequestWork(HumanTaskType type) override;

private:
    // Counts from 1: with a MaxCollect of 5 and 5 left it gives 1, and with 2 left it gives 4.
    int NextTurn() const { return MaxCollect() - RemainCollect() + 1; }

    void OnInstantiate() override { WatchMap(); }
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    void TileMapItemViewModelInstance_PropertyChanged(Object& sender, PropertyName name) override;
    bool IsCountingDown() const override { return CountDown(); }
    // A turn ends by the passing of time, without a change of the record, so this is what tells
    // the view that it is done.
    void OnCountDownEnded() override { NotifyPropertyChanged("CurCollectState"); }
    void OnRecordChanged(Object& sender, PropertyName name);

    Row<CollectTileMapItemData> row;
    Ref<CollectTileMapItem> record;
    // Weak, so it does not keep the effect alive; Release destroys the effect explicitly.
    Weak<SceneObject> mEffectCollecting;
    bool tutorialMesh = false;
};

} // namespace ostrel
