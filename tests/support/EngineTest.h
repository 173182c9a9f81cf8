#pragma once

#include "engine/core/Application.h"
#include "engine/io/Files.h"

#include <gmock/gmock.h>

namespace ostrel {

using testing::ElementsAre;
using testing::HasSubstr;

/// The top of the source tree.
Path SourceFolder();

/// A real application on a clock that the test moves, with a data folder of its own.
/// The test fails on a logged error that it did not take, and on an object that outlives the application.
class EngineTest : public testing::Test {
protected:
    static constexpr TimeSpan frameTime = TimeSpan::FromSeconds(1.0 / 60);

    /// The game's own assets are always there; `fixtureFolders`, under tests/, are searched before them.
    explicit EngineTest(const List<Path>& fixtureFolders = {});
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Moves both clocks at a stroke, and runs one frame.
    void Skip(TimeSpan span);

    /// Ends the application in order. The test must have dropped what it holds.
    void Quit();
    /// Quits, and starts a new application on the same data folder and clock.
    void Restart();

    /// What has been logged since the last call.
    List<std::string> TakeErrors();
    List<std::string> TakeWarnings();

    ManualClock clock;
    const TemporaryFolder temporaryFolder;
    const Path dataFolder = temporaryFolder.Location();

private:
    void Launch();

    List<Path> assetFolders;
    std::optional<Application> application;
    uint64_t seed = 1;
    std::mutex logLock;
    List<std::string> errors;
    List<std::string> warnings;
};

/// Makes a failed comparison readable.
inline void PrintTo(const Value& value, std::ostream* stream) {
    *stream << EnumName(value.Kind()) << ' ' << value.ToString();
}

inline void PrintTo(const DateTime& value, std::ostream* stream) {
    *stream << value.ToString();
}

inline void PrintTo(const TimeSpan& value, std::ostream* stream) {
    *stream << value.ToString();
}

template <AnyVector V>
void PrintTo(const V& value, std::ostream* stream) {
    *stream << Value(value).ToString();
}

} // namespace ostrel
