/*
 * Tests the services around the game: advertisements, local notifications, the clipboard, version
 * codes and the platform's log. The tests share the game fixture, whose clock moves when a test
 * skips time, so reminders come due without real waiting. TestNetwork stands in for an
 * advertisement network, and Scheduled() reads the pending reminders. Errors that a test expects
 * must be taken with TakeErrors(), since the fixture fails on those left over; files are checked
 * after Quit().
 */
#include "client/panels/PlayerCharacter.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Preferences.h"
#include "engine/net/Device.h"
#include "engine/ui/InputField.h"
#include "gamedata/Config.h"
#include "startup/platform/PlatformLogger.h"
#include "startup/platform/SystemUtility.h"
#include "startup/services/AdvertisementManager.h"
#include "startup/services/ads/OstrelAdProvider.h"
#include "startup/services/notifications/LocalNotificationCenter.h"
#include "startup/services/notifications/QueuedNotificationManager.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

using Services = GameTest;

/// Writes down what it is asked to do.
struct TestNetwork final : Object, IOstrelAdItem {
    bool IsReady() const override { return true; }
    bool IsAvailable(const std::string&, AdsType) const override { return available; }
    void Show(const std::string&, AdsType) override { calls.Add("show"); }
    void ShowImmediately(const std::string&, AdsType) override { calls.Add("banner"); }
    void CloseImmediately(const std::string&, AdsType) override { calls.Add("close"); }
    void LoadAd(const std::string&, AdsType) override { calls.Add("load"); }
    void DestroyAd(AdsType) override { calls.Add("destroy"); }

    // IsReady() always says yes, so this flag is what tells the chain whether the network has
    // something to show.
    bool available = false;
    List<std::string> calls;
};

const List<Notification>& Scheduled() {
    return LocalNotificationCenter::Instance().Scheduled();
}

TEST_F(Services, EachAdvertisementGetsOneResultAndSoundIsPausedOnlyWhileItShows) {
    List<AdsResult> results;
    const auto note = [&](AdsResult result) { results.Add(result); };
    AdvertisementManager::Instance().Show("A", AdsType::RewardedVideo, note);
    Device::SimulateOffline(true);
    AdvertisementManager::Instance().Show("B", AdsType::RewardedVideo, note);
    Device::SimulateOffline(false);
    EXPECT_FALSE(Mixer::Instance().IsPaused());

    const auto chain = New<OstrelAdProvider>();
    const auto manager = New<AdvertisementManager>(List<Ref<IAdProvider>>{chain});
    manager->Show("C", AdsType::RewardedVideo, note);
    const auto network = New<TestNetwork>();
    chain->AddNetwork(OstrelAdProvider::OstrelProviderItem::Fallback, network);
    manager->Show("D", AdsType::RewardedVideo, note);
    EXPECT_TRUE(Mixer::Instance().IsPaused());
    // The network reports its end twice. Skipped becomes the result of D, and Finished must add
    // nothing, which leaves four results for four requests.
    network->CloseEvent(AdsResult::Skipped);
    network->CloseEvent(AdsResult::Finished);

    EXPECT_FALSE(Mixer::Instance().IsPaused());
    EXPECT_THAT(results, ElementsAre(AdsResult::Finished, AdsResult::NetworkNotReachable, AdsResult::Failed,
                                     AdsResult::Skipped));
}

TEST_F(Services, TheFirstNetworkWithAnAdvertisementTakesOverAndABannerShowsOnce) {
    setenv("LC_ALL", "C", 1);
    const auto chain = New<OstrelAdProvider>();
    const auto first = New<TestNetwork>();
    const auto second = New<TestNetwork>();
    chain->AddNetwork(OstrelAdProvider::OstrelProviderItem::Primary, first);
    chain->AddNetwork(OstrelAdProvider::OstrelProviderItem::Secondary, second);

    // With an advertisement in the second network alone, the chain has the first one load and
    // shows the second. Once the first has one too it takes over, and the second is told to
    // destroy its own.
    second->available = true;
    chain->Show("", AdsType::RewardedVideo);
    first->available = true;
    chain->Show("", AdsType::RewardedVideo);
    chain->ShowImmediately("", AdsType::BannerAds);
    chain->ShowImmediately("", AdsType::BannerAds);
    chain->CloseImmediately("");
    EXPECT_THAT(first->calls, ElementsAre("load", "show", "banner", "close"));
    EXPECT_THAT(second->calls, ElementsAre("show", "destroy"));
}

TEST_F(Services, PausingKeepsOneReminderForFullHeartsWhichIsDeliveredInTime) {
    ASSERT_TRUE(LaunchGame());
    PlayerHeartMessage& hearts = *PlayerCharacter::Instance().PlayerMsg()->HeartState();
    // Leaves the hearts short by `missing`, with the refill begun a minute ago, then pauses and
    // resumes. No frame runs and the clock stands still, so calls in a row set the same start
    // time.
    const auto putAway = [&](int missing) {
        hearts.SetAmount(hearts.Capacity() - missing);
        hearts.SetRefillStartTime(clock.Now() - TimeSpan::FromMinutes(1));
        App().SetPaused(true);
        App().SetPaused(false);
    };
    putAway(0);
    EXPECT_THAT(Scheduled(), ElementsAre());
    putAway(2);
    // Replaces the reminder for two missing hearts instead of adding another. The call after it,
    // with none missing, leaves it in place, so the checks find the one for seven.
    putAway(7);
    putAway(0);
    ASSERT_EQ(Scheduled().Count(), 1);
    EXPECT_EQ(Scheduled()[0].fireTime, hearts.RefillStartTime() + Config::HeartRefillTime * 7);
    EXPECT_THAT(Scheduled()[0].text, HasSubstr("full of heart"));

    // The reminder is due at seven refill times less the minute already gone. After six it is
    // still to come; after the seventh it is a minute overdue.
    Skip(Config::HeartRefillTime * 6);
    EXPECT_THAT(LocalNotificationCenter::Instance().Shown(), ElementsAre());
    Skip(Config::HeartRefillTime);
    EXPECT_EQ(LocalNotificationCenter::Instance().Shown().Count(), 1);
}

TEST_F(Services, QuittingSchedulesTheComeBackRemindersAndTheNextLaunchCancelsThem) {
    ASSERT_TRUE(LaunchGame());
    Restart();
    List<int> days;
    for (const Notification& reminder : Scheduled()) {
        // Restart() does not move the clock, so this counts from the quit. Rounding absorbs parts
        // of a day: 2.1 days count as 2.
        days.Add(RoundToInt((reminder.fireTime - clock.Now()).TotalDays()));
        EXPECT_NE(reminder.text, "");
    }
    EXPECT_THAT(days, ElementsAre(2, 3, 5, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37));
    ASSERT_TRUE(LaunchGame());
    EXPECT_THAT(Scheduled(), ElementsAre());
}

TEST_F(Services, ASlowDiskHoldsNoFrameThatSchedulesAReminderAndAQuitLeavesItOnDisk) {
    SetFlushDelay(std::chrono::milliseconds(40));
    LocalNotificationCenter::Instance().Send(
        {.title = "Feed the lions", .fireTime = clock.Now() + TimeSpan::FromDays(1)});
    // Taken after Send(), so that the wait within the two frames is what counts. The limit of 5 ms
    // is far below one 40 ms flush, so a single frame that waited would fail.
    const double waited = DiskWaitSeconds();
    RunFrames(2);
    EXPECT_LT(DiskWaitSeconds() - waited, 0.005);
    Quit();
    SetFlushDelay({});
    EXPECT_THAT(ReadFile(dataFolder / "Notifications.json"), Optional(HasSubstr("Feed the lions")));
}

// Another copy's game, copied in where this copy's data folder was, keeps its own settings and reminders.
TEST_F(Services, AFolderPutInThePlaceOfTheHeldOneGetsNoFileOfThisCopy) {
    ASSERT_TRUE(LaunchGame());
    // A sibling of the data folder, so the rename stays on one file system. It lies outside the
    // temporary folder, hence the removal at the end.
    const Path heldAway = dataFolder.string() + "-away";
    std::filesystem::rename(dataFolder, heldAway);
    std::filesystem::create_directory(dataFolder);
    const Dictionary<std::string, std::string> otherGame = {{"Preferences.json", R"({"Ostrel.Tutorial.UnderWay": 4})"},
                                                            {"Notifications.json", R"({"lastID": 9, "pending": []})"},
                                                            {"device-id", "0123456789abcdef0123456789abcdef"}};
    for (const auto& [name, contents] : otherGame) {
        WriteFileAtomically(dataFolder / name, contents);
    }

    Preferences::Instance().SetInt("Ostrel.Tutorial.UnderWay", 12);
    Preferences::Instance().Save();
    LocalNotificationCenter::Instance().Send(
        {.title = "Feed the lions", .fireTime = clock.Now() + TimeSpan::FromDays(1)});
    RunFrames(2);
    // Quits before looking, so that saves made on the way out are checked along with those of the
    // frames.
    Quit();
    List<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(dataFolder)) {
        names.Add(entry.path().filename().string());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("Preferences.json", "Notifications.json", "device-id"));
    for (const auto& [name, contents] : otherGame) {
        EXPECT_EQ(ReadFile(dataFolder / name), contents) << name;
    }
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("another folder has taken the place")));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("another has taken its place")));
    std::filesystem::remove_all(heldAway);
}

TEST_F(Services, AQueuedNotificationExpiresInFrontAndIsDeliveredBehind) {
    // The test takes no errors, so it would fail if this unreadable file led to a logged one.
    WriteFileAtomically(dataFolder / "Notifications.json", "[damaged");
    const Weak<QueuedNotificationManager> queue =
        Spawn(R"({"NotificationTest": {}})")->Find<QueuedNotificationManager>();
    List<std::string> heard;
    queue->Expired.Add([&](const Notification& each) { heard.Add("expired " + each.title); });
    queue->Delivered.Add([&](const Notification& each) { heard.Add("delivered " + each.title); });
    queue->ScheduleNotification({.title = "soon", .fireTime = clock.Now() + TimeSpan::FromMinutes(1)});
    queue->ScheduleNotification({.title = "late", .fireTime = clock.Now() + TimeSpan::FromMinutes(3)});

    // At minute two the reminder for minute one is overdue with the game in front, and expires.
    // The one for minute three comes due within the second skip, while the game is paused, and is
    // delivered.
    Skip(TimeSpan::FromMinutes(2));
    App().SetPaused(true);
    Skip(TimeSpan::FromMinutes(2));
    EXPECT_THAT(heard, ElementsAre("expired soon", "delivered late"));
}

TEST_F(Services, TheDebugWindowCopiesAndPastesThroughTheJavaBridge) {
    const Weak<SceneObject> window = Show(R"({"extends": "Debug/SystemUtilityDebug"})");
    const Weak<InputField> field = window->FindInChildren<InputField>();
    field->SetText("\"quoted\" 鹦鹉");
    Tap(ScreenPointOf(window->FindChild("Rows/Clipboard/Copy")));
    field->SetText("other");
    Tap(ScreenPointOf(window->FindChild("Rows/Clipboard/Paste")));
    RunFrames(2);
    EXPECT_EQ(field->Text(), "\"quoted\" 鹦鹉");

    List<int> answered;
    // The second request takes the place of the first, whose callback gets no answer.
    SystemUtility::Instance().GetClipboard([&](const std::string&) { answered.Add(1); });
    SystemUtility::Instance().GetClipboard([&](const std::string&) { answered.Add(2); });
    RunFrames(2);
    EXPECT_THAT(answered, ElementsAre(2));
}

TEST_F(Services, VersionCodesAndThePlatformsLog) {
    // 1 * 10000 + 2 * 100 + 3 = 10203. The texts below have too few parts, too many, or one that
    // is no number, and give 0.
    EXPECT_EQ(SystemUtility::GetVersionCode("1.2.3"), 10203);
    for (const char* version : {"", "1.2", "1.2.x", "1.2.3.4"}) {
        EXPECT_EQ(SystemUtility::GetVersionCode(version), 0) << version;
    }
    const PlatformLogger logger("Store");
    logger.Warn("dropped");
    logger.Error("kept {0}", 1);
    // The filter names another type than this logger's, so even a fatal line is dropped. The
    // warning above went missing before this filter was set.
    PlatformLogger::Settings::Instance().typeFilter = "Other";
    logger.Fatal("filtered");
    EXPECT_THAT(TakeWarnings(), ElementsAre());
    EXPECT_THAT(TakeErrors(), ElementsAre("Error|Store|kept 1"));
}

} // namespace
} // namespace ostrel
