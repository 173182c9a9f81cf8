/*
 * Runs a real application for each test and turns logged errors and leftover objects into
 * failures. The constructor launches, RunFor() and RunFrames() go through Skip() to move the
 * clock, and the destructor quits.
 */
#include "support/EngineTest.h"

namespace ostrel {

Path SourceFolder() {
    return OSTREL_SOURCE_DIR;
}

EngineTest::EngineTest(const List<Path>& fixtureFolders) {
    for (const Path& folder : fixtureFolders) {
        assetFolders.Add(SourceFolder() / "tests" / folder);
    }
    assetFolders.Add(SourceFolder() / "assets");
    assetFolders.Add(OSTREL_BAKED_ASSETS);
    Launch();
}

EngineTest::~EngineTest() {
    // Quits before taking the errors, so that those logged during shutdown fail the test too.
    Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre()) << "Errors were logged";
}

void EngineTest::Launch() {
    const auto sink = [this](LogSeverity severity, const std::string& line) {
        const std::scoped_lock guard(logLock);
        if (severity != LogSeverity::Info) {
            (severity == LogSeverity::Error ? errors : warnings).Add(line);
        }
    };
    // The clock belongs to the test and the seed counts up, so a restart goes on from the same
    // time, with seed 2 after 1.
    application.emplace(ApplicationOptions{assetFolders, dataFolder, &clock, seed++, sink});
}

void EngineTest::Quit() {
    application.reset();
    EXPECT_EQ(Object::LiveCount(), 0) << "Objects outlived the application";
}

void EngineTest::Restart() {
    Quit();
    Launch();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Skip(frameTime);
    }
}

void EngineTest::RunFor(double seconds) {
    RunFrames(CeilToInt(seconds / frameTime.TotalSeconds()));
}

void EngineTest::Skip(TimeSpan span) {
    clock.Advance(span);
    application->RunFrame();
}

List<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock guard(logLock);
    return std::exchange(errors, {});
}

List<std::string> EngineTest::TakeWarnings() {
    const std::scoped_lock guard(logLock);
    return std::exchange(warnings, {});
}

} // namespace ostrel
