// Hearts pay for keepers' work, and come back one at a time up to the capacity.

#include "server/rules/LocalServerService.h"

namespace ostrel {

void LocalServerService::AddHeart(int amount, Reason reason) {
    amount = CheckCurrencyAmount(amount);
    Hearts().SetAmount(AddCapped(Hearts().Amount(), amount));
    CheckHeartAmount();
    ReportGain(AnalyticsResType::Energy, reason, amount, Hearts().Amount());
}

int LocalServerService::AddHeart(const Row<HeartItemData>& row, Reason reason, int factor) {
    if (!CheckItemData(row.Get(), ItemType::Heart)) {
        return 0;
    }
    const int count = CheckCurrencyAmount(static_cast<int>(int64_t{factor} * row->Amount));
    const bool addsHearts = row->AddHeartType != AddHeartType::Cap;
    if (addsHearts) {
        AddHeart(count, reason);
    }
    if (row->AddHeartType != AddHeartType::Count) {
        Hearts().SetCapacity(AddCapped(Hearts().Capacity(), count));
        CheckHeartAmount();
    }
    return addsHearts ? count : 0;
}

void LocalServerService::DoUseHeart(int amount, Reason reason) {
    Hearts().SetAmount(std::max(Hearts().Amount() - amount, 0));
    CheckHeartAmount();
    ReportSpending(AnalyticsResType::Energy, reason, amount, Hearts().Amount());
}

/// Credits the hearts that have fallen due, and times the next by what is left over.
void LocalServerService::BeginHeart() {
    if (IsHeartFull()) {
        return;
    }
    const int64_t elapsed = std::max<int64_t>((TimeUtility::Now() - Hearts().RefillStartTime()).Ticks(), 0);
    const int64_t interval = Config::HeartRefillTime.Ticks();
    const int missing = Hearts().Capacity() - Hearts().Amount();
    const int count = static_cast<int>(std::min<int64_t>(elapsed / interval, missing));
    logger.Debug("Restore Heart {0}", count);
    AddHeart(count, Reason::In_Free);
    if (!IsHeartFull()) {
        // Adding the hearts has started a whole interval.
        std::exchange(heartRefillTask, nullptr).Stop();
        StartRefillHeartTask(TimeSpan(elapsed % interval - elapsed % TimeSpan::TicksPerSecond));
    }
}

void LocalServerService::EndHeart() {
    if (heartRefillTask) {
        std::exchange(heartRefillTask, nullptr).Stop();
        Tell(&RulesHooks::heartPanel, &IHeartPanel::OnHeartRefillStopped);
    }
}

void LocalServerService::CheckHeartAmount() {
    if (IsHeartFull()) {
        EndHeart();
    } else if (!heartRefillTask) {
        StartRefillHeartTask();
    }
}

void LocalServerService::StartRefillHeartTask() {
    logger.Debug("Start refill heart task");
    Hearts().SetRefillStartTime(TimeUtility::Now());
    DoStartRefillHeartTask(Config::HeartRefillTime);
}

void LocalServerService::StartRefillHeartTask(TimeSpan elapsedTime) {
    logger.Debug("Start refill heart task, elapsedTime={0}", elapsedTime);
    Hearts().SetRefillStartTime(TimeUtility::Now() - elapsedTime);
    DoStartRefillHeartTask(Config::HeartRefillTime - elapsedTime);
}

void LocalServerService::DoStartRefillHeartTask(TimeSpan delayTime) {
    if (heartRefillTask) {
        return logger.Error("Task is already started");
    }
    heartRefillDue = App().Time().Real() + std::max(delayTime.TotalSeconds(), 0.0);
    heartRefillTask = CreatTask(Action(this, &LocalServerService::RefillHeartCallback), TimeUtility::Now() + delayTime);
}

void LocalServerService::RefillHeartCallback() {
    logger.Debug("RefillHeartCallback called.");
    heartRefillTask = nullptr;
    HoldRefillStart(TimeSpan::Zero(), TimeSpan::Zero());
    BeginHeart();
    Publish({Doc::Player});
}

/// While the game runs the countdown goes by the steady clock, on which its task waits: a calendar set back would hold
/// it back, and the heart that the player saw come due would not come. So the refill counts as started no later than
/// an interval before `left` from now. Gives whether that moved the start by more than `leeway`.
bool LocalServerService::HoldRefillStart(TimeSpan left, TimeSpan leeway) {
    const DateTime latest = TimeUtility::Now() + left - Config::HeartRefillTime;
    if (Hearts().RefillStartTime() <= latest + leeway) {
        return false;
    }
    Hearts().SetRefillStartTime(latest);
    return true;
}

void LocalServerService::GetHeartRefillCountdown() {
    // A second's leeway keeps the two clocks' drift from moving the start at every question.
    const TimeSpan left = TimeSpan::FromSeconds(std::max(heartRefillDue - App().Time().Real(), 0.0));
    if (heartRefillTask && HoldRefillStart(left, TimeSpan::FromSeconds(1))) {
        Publish({Doc::Player});
    }
    const auto remaining = [&] { return Hearts().RefillStartTime() + Config::HeartRefillTime - TimeUtility::Now(); };
    if (!IsHeartFull() && remaining() < TimeSpan::Zero()) {
        EndHeart();
        BeginHeart();
        Publish({Doc::Player});
    }
    clientService->RaiseReplyHeartRefillCountdownEvent(!IsHeartFull(), IsHeartFull() ? TimeSpan::Zero() : remaining());
}

void LocalServerService::ResetDailyBoughtCount() {
    Tell(&RulesHooks::playerModel, &IPlayerModel::ResetDailyBoughtCount);
    Hearts().SetDailyBoughtCount(0);
    Publish({Doc::Player});
    Tell(&RulesHooks::shopPanel, &IShopPanel::OnDailyBoughtCountReset);
}

} // namespace ostrel
