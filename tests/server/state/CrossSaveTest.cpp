#include "server/rules/story/SensiblePlayer.h"

#include <cstdlib>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

/// A save travels between machines of other processors as its files. A save written by the 64-bit Arm build
/// (scripts/cross) is kept in tests/fixtures/arm64-save, and every build must load it.
/// With OSTREL_SAVE_EXCHANGE set to a folder, the game is written there instead, and read from there.
class CrossSave : public SensiblePlayer {
protected:
    static std::optional<Path> Exchange() {
        const char* folder = std::getenv("OSTREL_SAVE_EXCHANGE");
        if (folder == nullptr || *folder == '\0') {
            return std::nullopt;
        }
        return Path(folder);
    }

    static constexpr int turns = 40;

    /// The start of the story from a new player, as a person plays it.
    void Play() {
        StartGame();
        for (int turn = 0; turn < turns; ++turn) {
            if (!TakeATurn()) {
                Skip(TimeSpan::FromSeconds(1));
            }
        }
    }

    /// Copies the documents, backups included, from one folder to another.
    static void CopySave(const Path& from, const Path& to) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
            }
        }
    }
};

TEST_F(CrossSave, WritesAGameForAnotherMachine) {
    const std::optional<Path> exchange = Exchange();
    if (!exchange) {
        GTEST_SKIP() << "OSTREL_SAVE_EXCHANGE names no folder to write to";
    }
    Play();
    Quit();
    fs::remove_all(*exchange);
    CopySave(dataFolder, *exchange);
}

TEST_F(CrossSave, LoadsAGameSavedOnAnotherMachine) {
    CopySave(Exchange().value_or(SourceFolder() / "tests/fixtures/arm64-save"), dataFolder);
    StartGame();
    EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1")) << "The save was not taken";
    EXPECT_THAT(TakeWarnings(), ElementsAre()) << "A document fell back to its backup";
    EXPECT_EQ(DatabaseService::Instance().FindPlayer()->LoginCount(), 2);
    EXPECT_EQ(MyState().MainMissions().At(1)->State(), MissionState::Claimed);
    EXPECT_GT(MyPlayer().Gold(), 100);
}

} // namespace

} // namespace ostrel
