/*
 * Declares the model of rubbish that is cleared in turns. The record supplies the progress and the
 * row supplies the figures for each turn, looked up through NextTurn. Hearts, time and state are
 * computed on every read, so the model has to send the notices itself when their sources change.
 */
#pragma once

#include "client/world/items/TimedItemModel.h"
#include "client/zoo/HumanTask.h"

namespace ostrel {

/// Rubbish that a keeper clears away in several turns. Each turn is claimed, and pays healthy value.
class PollutionTileMapItemModel final : public TimedItemModel, public IWorkTarget {
    OSTREL_OBJECT(PollutionTileMapItemModel, TimedItemModel)
public:
    OSTREL_NESTED_ENUM(PollutionState, CanClean, CleanQueue, Cleaning, CleanDone);

    explicit PollutionTileMapItemModel(int64_t instanceID);
    void Release() override;

    const Row<PollutionTileMapItemData>& NestPollutionTileMapItemData() const { return row; }
    const Ref<PollutionTileMapItem>& NestPollutionTileMapItem() const { return record; }
    int RemainClean() const { return record->RemainClean(); }
    int MaxClean() const { return row->MaxClean; }
    std::string RemainCleanString() const { return Format("{0}/{1}", RemainClean(), MaxClean()); }
    DateTime NextDoneTime() const { return record->NextDoneTime(); }
    int CleanHeart() const { return row->CleanHearts.GetValue(NextTurn()); }
    TimeSpan CleanTimeSpan() const { return TimeSpan::FromSeconds(row->CleanTimes.GetValue(NextTurn())); }

    // The phase is cast straight to the enum, so the order of CanClean, CleanQueue, Cleaning and
    // CleanDone must match the phases. Reordering them would compile and give wrong states.
    PollutionState CurPollutionState() const { return PollutionState(PhaseOf(HumanTaskType::Clean, NextDoneTime())); }
    bool CountDown() const { return IsRunning(NextDoneTime()); }
    TimeSpan RemainTimeSpan() const override { return RemainOf(NextDoneTime(), row->CleanTimes.GetValue(NextTurn())); }
    bool ShowTaskFog() const override { return record->CleanHuman() > 0; }
    bool EnoughHeartToClean() const { return HasHearts(CleanHeart()); }

    void StartCleanCommand();
    void AccelerateCommand();
    void GetCleanDoneRewardsCommand();
    bool EnoughHeartFor(HumanTaskType) const override { return EnoughHeartToClean(); }
    bool RequestWork(HumanTaskType type) override;

private:
    // Counts from 1. With MaxClean 5 and 5 turns left it is 5 - 5 + 1 = 1; with 3 left it is 3.
    // With none left it gives 6, one past the last turn.
    int NextTurn() const { return MaxClean() - RemainClean() + 1; }

    void OnInstantiate() override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    bool IsCountingDown() const override { return CountDown(); }
    void OnCountDownEnded() override { NotifyPropertyChanged("CurPollutionState"); }
    void OnRecordChanged(Object& sender, PropertyName name);
    void RefreshTurn();
    void RefreshEffect();

    Row<PollutionTileMapItemData> row;
    Ref<PollutionTileMapItem> record;
    // A weak handle does not keep the effect alive, so the scene may destroy it first.
    Weak<SceneObject> mEffectSaving;
};

} // namespace ostrel
