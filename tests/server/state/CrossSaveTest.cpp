#include "server/rules/RulesTest.h"

#include <cstdlib>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

/// A save travels between machines of other processors as its files. A save written by the 64-bit Arm build
/// (scripts/cross) is kept in tests/fixtures/arm64-save, and every build must load it.
/// With OSTREL_SAVE_EXCHANGE set to a folder, the game is written there instead, and read from there.
class CrossSave : public RulesTest {
protected:
    static std::optional<Path> Exchange() {
        const char* folder = std::getenv("OSTREL_SAVE_EXCHANGE");
        if (folder == nullptr || *folder == '\0') {
            return std::nullopt;
        }
        return Path(folder);
    }

    /// A short game from a new player: a merge, a box opened, and some time on the map.
    void Play() {
        const IdSet parrots = PlaceSeveral("Parrot_L1", 3);
        ASSERT_EQ(Ask(&Request::MergeEntity, parrots, {}, Cells(1)), "Success");
        Grant(ItemType::Fragment, "Banana", 6);
        Wait(90);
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
    const int startingGold = MyPlayer().Gold();
    const int startingParrots = ItemsOf("Parrot_L2").Count();
    Quit();
    CopySave(Exchange().value_or(SourceFolder() / "tests/fixtures/arm64-save"), dataFolder);

    Restart();
    StartGame();
    EXPECT_FALSE(fs::exists(dataFolder / "UnusableSave1")) << "The save was not taken";
    EXPECT_THAT(TakeWarnings(), ElementsAre()) << "A document fell back to its backup";
    EXPECT_EQ(ItemsOf("Parrot_L1").Count(), 0);
    EXPECT_EQ(ItemsOf("Parrot_L2").Count(), startingParrots + 1);
    EXPECT_EQ(Bananas(), 6);
    EXPECT_GT(MyPlayer().Gold(), startingGold);
}

} // namespace

} // namespace ostrel
