#pragma once

#include "client/panels/PanelViewModel.h"
#include "gamedata/GameDataSet.h"
#include "server/link/Messages.h"

namespace ostrel {

/// The offer to finish a job at once for diamonds. The price falls while the box is open, and it closes by itself when
/// the time is up. Whoever opens it listens for the server's reply.
class AccelerateViewModel final : public PanelViewModel<AccelerateViewModel> {
    OSTREL_OBJECT(AccelerateViewModel, BindableObject)
public:
    OSTREL_NESTED_ENUM(AccelerateState, Spend, SpendAndStop, Free);

    // None of these opens anything for a wait that can be skipped for nothing.
    void OpenHumanTaskAccelerate(DateTime doneTime, int64_t keeperID, HumanTaskType type);
    void OpenCropGrowAccelerate(DateTime doneTime, int64_t cropID);
    void OpenAnteroomAccelerate(DateTime doneTime, int64_t anteroomID);

    DateTime DoneTime() const { return doneTime; }
    TimeSpan RemainTimeSpan() const;
    std::string RemainTimeString() const { return RemainTimeSpan().ToString(R"(hh\:mm\:ss)"); }
    Row<ostrel::AccelerateConsume> AccelerateConsume() const;
    int AccelerateConsumeAmount() const { return AccelerateConsume()->Consume; }
    bool AccelerateFree() const { return AccelerateConsumeAmount() == 0; }
    AccelerateState CurAccelerateState() const { return curAccelerateState; }

    void EnsureCommand();
    /// Calls the keeper off.
    void StopCommand();
    void CloseCommand();

private:
    void OpenAccelerate(DateTime time, Action ensure, Action stop = {});
    void RefreshRemainTime();

    DateTime doneTime;
    AccelerateState curAccelerateState = AccelerateState::Spend;
    Action ensureAction;
    Action stopAction;
};

} // namespace ostrel
