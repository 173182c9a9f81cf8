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
    const int64_t elapsed = std::max<int64_t>((HeartNow() - Hearts().RefillStartTime()).Ticks(), 0);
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
    Hearts().SetRefillStartTime(HeartNow());
    DoStartRefillHeartTask(Config::HeartRefillTime);
}

void LocalServerService::StartRefillHeartTask(TimeSpan elapsedTime) {
    logger.Debug("Start refill heart task, elapsedTime={0}", elapsedTime);
    Hearts().SetRefillStartTime(HeartNow() - elapsedTime);
    DoStartRefillHeartTask(Config::HeartRefillTime - elapsedTime);
}

void LocalServerService::DoStartRefillHeartTask(TimeSpan delayTime) {
    if (heartRefillTask) {
        return logger.Error("Task is already started");
    }
    heartRefillTask = CreatTask(Action(this, &LocalServerService::RefillHeartCallback), TimeUtility::Now() + delayTime);
}

void LocalServerService::RefillHeartCallback() {
    logger.Debug("RefillHeartCallback called.");
    heartRefillTask = nullptr;
    // The task has waited the interval out; a rounding of the two clocks must not cost the heart.
    const DateTime latest = HeartNow() - Config::HeartRefillTime;
    if (Hearts().RefillStartTime() > latest) {
        Hearts().SetRefillStartTime(latest);
    }
    BeginHeart();
    Publish({Doc::Player});
}

/// The refill goes by real time alone, so that a calendar turned either way and put right again, while the game runs
/// or between two launches, pays no heart that was not waited for. Between launches only the calendar tells the time
/// that passed; one behind the moment that the hearts last reached has been set back, and counts from that moment.
void LocalServerService::StartHeartClock() {
    heartClockStart = std::max(TimeUtility::Now(), Hearts().RefillStartTime());
    heartClockStartReal = App().Time().Real();
}

DateTime LocalServerService::HeartNow() const {
    return heartClockStart + TimeSpan::FromSeconds(App().Time().Real() - heartClockStartReal);
}

void LocalServerService::GetHeartRefillCountdown() {
    const auto remaining = [&] { return Hearts().RefillStartTime() + Config::HeartRefillTime - HeartNow(); };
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
