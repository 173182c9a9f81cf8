#pragma once

#include "ErrorWatch.h"
#include "FrameTimes.h"
#include "Options.h"
#include "support/FailingDisk.h"

namespace ostrel::driver {

/// The real game on a clock of its own, without a window. Each frame throws `Failure` if an error came unannounced.
class Game {
public:
    static constexpr TimeSpan FrameLength = TimeSpan::FromSeconds(1.0 / 60);

    explicit Game(Options options);
    ~Game();

    bool IsLaunched() const { return application.has_value(); }
    void Launch();
    /// Ends it in order, and fails when objects outlive it.
    void Quit();

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Moves both clocks at a stroke, and runs one frame.
    void Skip(TimeSpan span);
    /// Moves the calendar alone, as a player who sets the machine's clock; waits run on the steady clock.
    void TurnCalendar(TimeSpan span) { clock.SetNow(clock.Now() + span); }
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& holds, double seconds);

    /// Also for later launches.
    void Resize(Vector2 size);
    const Options& GivenOptions() const { return options; }

    ErrorWatch errors;
    /// For the driver's own choices, apart from the game's.
    Random random;
    /// A disk that fails on purpose, while a script says so.
    std::unique_ptr<FailingDisk> disk;

private:
    void OnLog(LogSeverity severity, const std::string& line);
    void Shut();

    Options options;
    std::optional<TemporaryFolder> temporary;
    ManualClock clock;
    std::optional<Application> application;
    uint64_t launches = 0;
    std::optional<FrameTimes> frameTimes;
};

} // namespace ostrel::driver
