/*
 * Checks that settings survive restarts, damaged files, failing writes, a missing data folder and
 * a slow disk. Setting changes values in memory, Save asks for a write, and Flush or Quit waits
 * until it is done, so the tests look at the file only after one of these. Errors and warnings are
 * collected by the fixture and taken out by the test that expects them, and Report tells whether
 * writing fails at present.
 */
#include "engine/io/Preferences.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, TypedValuesSurviveARestart) {
    Preferences::Instance().SetInt("sound", 0);
    Preferences::Instance().SetFloat("zoom", 4);
    // JSON has no number for NAN, so the file must hold it in some other form that reads back as
    // NAN.
    Preferences::Instance().SetFloat("lost", NAN);
    Preferences::Instance().SetString("name", "Zoë \"Z\"");
    Restart();

    const Preferences& preferences = Preferences::Instance();
    EXPECT_EQ(preferences.GetInt("sound", 1), 0);
    EXPECT_EQ(preferences.GetFloat("zoom"), 4);
    EXPECT_TRUE(std::isnan(preferences.GetFloat("lost")));
    EXPECT_EQ(preferences.GetString("name"), "Zoë \"Z\"");
    // A value of another type counts as missing and gives the fallback, even though 4 would fit an
    // int.
    EXPECT_EQ(preferences.GetInt("zoom", -1), -1);
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmpty) {
    // Text cut short, valid JSON that is no object, and nesting so deep that a parser calling
    // itself for each level could run out of stack. Each must give one error and no keys.
    for (const std::string& damaged : {std::string("{\"sound\": "), std::string("[1]"), std::string(100'000, '[')}) {
        WriteFileAtomically(dataFolder / "Preferences.json", damaged);
        Restart();
        EXPECT_FALSE(Preferences::Instance().HasKey("sound"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Preferences.json: ")));
    }
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt("level", 1);
    preferences.Save();
    preferences.Flush();
    const OptionalString saved = ReadFile(dataFolder / "Preferences.json");

    // A folder in the place of the temporary file makes creating it fail, while the real file
    // stays as it was.
    create_directory(dataFolder / "Preferences.json.tmp");
    preferences.SetInt("level", 2);
    preferences.Save();
    preferences.Flush();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot create")));
    EXPECT_EQ(ReadFile(dataFolder / "Preferences.json"), saved);
    const WriteReport failing = preferences.Report();
    EXPECT_TRUE(failing.failing) << "The player is to be told";
    EXPECT_EQ(failing.reason, "Is a directory");
    preferences.Save();
    preferences.Flush();
    // The serial rises when the state changes and not with each attempt, so whoever watches it
    // shows one message for a lasting failure.
    EXPECT_EQ(preferences.Report().serial, failing.serial) << "Told once while it lasts";
    TakeErrors();

    remove(dataFolder / "Preferences.json.tmp");
    // Nothing was set since the failure. The value 2 that could not be written is still due and
    // goes out now.
    preferences.Save();
    preferences.Flush();
    EXPECT_FALSE(preferences.Report().failing);
    EXPECT_GT(preferences.Report().serial, failing.serial) << "And told when it is mended";
    Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("level"), 2);
}

// The saves make a data folder that has gone again and tell the player; the settings wait for it, and then their last
// version lands there. Another folder put in its place is not this copy's, and gets none.
TEST_F(PreferencesTest, AWriteWhileTheDataFolderHasGoneIsWarnedOfAndLandsOnceItIsMadeAgain) {
    Preferences& preferences = Preferences::Instance();
    remove_all(dataFolder);
    preferences.SetInt("level", 1);
    preferences.Save();
    preferences.Flush();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Preferences.json is not written while its folder is gone")));

    EXPECT_TRUE(App().HeldDataFolder().MakeAgain());
    // No new Save is needed: the write that had to wait is still pending and lands with this
    // flush.
    preferences.Flush();
    EXPECT_THAT(ReadFile(dataFolder / "Preferences.json"), Optional(HasSubstr("\"level\": 1")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("made again")));

    remove_all(dataFolder);
    // The same path but a different folder. A check by name alone would take it for the old one
    // and write into it.
    create_directory(dataFolder);
    preferences.SetInt("level", 2);
    preferences.Save();
    preferences.Flush();
    EXPECT_FALSE(App().HeldDataFolder().MakeAgain());
    EXPECT_EQ(ReadFile(dataFolder / "Preferences.json"), std::nullopt);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("another folder has taken the place")));
}

TEST_F(PreferencesTest, ASlowDiskKeepsNoCallerWaitingAndAQuitLeavesTheLastWritten) {
    SetFlushDelay(std::chrono::milliseconds(40));
    Preferences& preferences = Preferences::Instance();
    const auto start = std::chrono::steady_clock::now();
    for (int level = 1; level <= 6; ++level) {
        preferences.SetInt("level", level);
        preferences.Save();
    }
    // Each write flushes the file and its folder, so waiting for even one of them would take 80 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
    // Quitting waits for what is still pending. Only the last level has to reach the disk, so the
    // saves before it may be passed over.
    Quit();
    SetFlushDelay({});

    EXPECT_THAT(ReadFile(dataFolder / "Preferences.json"), Optional(HasSubstr("\"level\": 6")));
    Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("level"), 6);
}

} // namespace
} // namespace ostrel
