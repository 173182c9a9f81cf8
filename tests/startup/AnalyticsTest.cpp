/*
 * Sends reports through the analytics managers and compares what reaches two local back ends, the
 * journal of the publisher's library and the event list of a tracker. Both are turned into lines
 * of name and payload, so one expectation can serve for both. Other tests take the library away,
 * restart, or make callbacks throw, and also look at the saved file and the logged warnings. Some
 * of the work waits for a certain frame, which is why those tests run an exact number of frames
 * before they look.
 */
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/net/Device.h"
#include "framework/utility/XTEA.h"
#include "startup/sdk/AnalyticsManager.h"
#include "startup/sdk/LocalVorlanSDK.h"
#include "startup/sdk/VorlanSDKManager.h"
#include "startup/services/OstrelAnalyticsManager.h"
#include "startup/services/analytics/TrackerClient.h"
#include "startup/services/analytics/ZemqaAnalyticsProvider.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

using testing::AllOf;
using testing::StartsWith;
using Kind = LocalVorlanSDK::Kind;

// Packs three bytes into 24 bits and writes them as four digits of 6 bits each. Missing bytes
// count as zero, and a group of count bytes gives count + 1 digits before the padding: the single
// byte 0x61 becomes YQ==.
std::string ToBase64(ByteView bytes) {
    static constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t j = 0; j < 3; ++j) {
            group = group << 8 | (j < count ? uint8_t(bytes[i + j]) : 0);
        }
        for (size_t j = 0; j < 4; ++j) {
            text += j <= count ? digits[group >> (18 - 6 * j) & 63] : '=';
        }
    }
    return text;
}

/// What the publisher's library has been handed, each as "name payload".
List<std::string> Published(Kind kind = Kind::Data) {
    List<std::string> lines;
    for (const LocalVorlanSDK::Entry& entry : LocalVorlanSDK::Instance().Journal(kind)) {
        lines.Add(entry.name + ' ' + entry.payload);
    }
    return lines;
}

/// The same for the second service, in the publisher's form.
List<std::string> Tracked() {
    List<std::string> lines;
    // Uses the publisher's own JSON writer, so that the two lists can be compared directly.
    for (const auto& [name, properties] : LocalTrackerClient::Instance().Events()) {
        lines.Add(name + ' ' + VorlanSDKManager::DictionaryToJson(properties));
    }
    return lines;
}

OstrelAnalyticsManager& Analytics() {
    return *OstrelAnalyticsManager::Instance();
}

using GameAnalytics = BoardTest;

TEST_F(GameAnalytics, AMergeReachesBothBackEndsWithThePlayersFigures) {
    Play({"p.pp"});
    // The dragged piece joins the two at the right end of the row, which makes a merge of three.
    DragAndSettle(PointOf(0, 0), PointOf(2, 0));

    const auto merge = AllOf(StartsWith(R"(performance {"merge_3":"1","itemid":"ZX_YingWu_L2","base_uid":)"),
                             HasSubstr(R"("base_level":"1")"), HasSubstr("base_field"));
    EXPECT_THAT(Published(), testing::Contains(merge));
    EXPECT_THAT(Tracked(), testing::Contains(merge));
    EXPECT_THAT(Published(), testing::Contains(StartsWith(R"(login {"uuid":"0","base_uid")")));
    // The tally is also kept in the preferences, under the same key as in the report.
    EXPECT_EQ(Preferences::Instance().GetInt("merge_3"), 1);
    EXPECT_EQ(LocalTrackerClient::Instance().User(), Device::Id());
    EXPECT_THAT(Published(Kind::LifeCycle), testing::Each(testing::Not(HasSubstr("Secret"))));
}

using Reports = EngineTest;

TEST_F(Reports, EachHasItsKeysInOrderOnBothBackEnds) {
    OstrelAnalyticsManager& analytics = Analytics();
    // This gain has no line in either list, while the spending of 0 in the next call is still
    // reported.
    analytics.GetRes(AnalyticsResType::Gold, AnalyticsResReason::In_Box, 0, 5);
    // Five billion does not fit in 32 bits, so it would come out altered if the amount were
    // narrowed on the way.
    analytics.ConsumeRes(AnalyticsResType::Energy, AnalyticsResReason::Out_Build, 0, 5'000'000'000);
    analytics.Maintain("A", AnalyticsMaintainState::None, PollutionAccelerateType::Pay);
    analytics.Merge(0, 2, 3, "B");
    analytics.Process(AnalyticsProcessType::Chest, "C");
    // The text is form-encoded: the space becomes +, the comma %2c, and the two UTF-8 bytes of ü
    // become %c3%bc. The rank entry repeats the keys in their order.
    analytics.BonusItem("a b,ü", 2, 1.5, 7);
    analytics.SendStandardEvent(active_log{"2", "D"});
    // Neither this event nor the next is published: null costs a warning, and a bare number an
    // error.
    analytics.SendEvent(nullptr, true);
    analytics.SendEvent(5, true);

    EXPECT_THAT(Published(),
                ElementsAre(R"(out_res {"resitem":"4","num":"0","cur_num":"5000000000","scene":"3"})",
                            R"(maintain {"item":"A","state":"2"})",
                            R"(performance {"merge_5":"2","supermerge":"1","itemid":"B"})",
                            R"(process {"questid":"0","feild":"0","item":"0","level":"0","chest":"C","qipao":"0",)"
                            R"("rate":"0","getquestid":"0"})",
                            R"(bonusItem {"itemID":"a+b%2c%c3%bc","number":"2","price":"1.5","source":"7",)"
                            R"("rank":"itemID,number,price,source"})",
                            R"(active_log {"FixNursery":"2","UseNutrition":"D","rank":"FixNursery,UseNutrition"})"));
    EXPECT_EQ(Tracked(), Published());
    EXPECT_THAT(TakeWarnings(), ElementsAre("event is null"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid event type")));
}

TEST_F(Reports, TrackedEventsAndSamplingDifferBetweenTheBackEnds) {
    const Ref<AnalyticConfig> sampling = New<AnalyticConfig>();
    ZemqaAnalyticsProvider::Instance()->AddEventFilterData(sampling);
    // Filled only after the provider was given the object, so the provider has to share it rather
    // than copy its data. The 100 keeps food from the publisher's data and the 0 lets login
    // through, while the tracker gets both.
    sampling->data = {{"food", 100}, {"login", 0}};

    Analytics().TrackEvent(TrackEventType::Level, "3");
    Analytics().SendEvent("login", false);
    Analytics().SendEvent("name", "label");
    Analytics().FoodDone("F");

    EXPECT_THAT(Published(Kind::Tracked), ElementsAre("level 3", "login ", "login ", "name label"));
    EXPECT_THAT(Published(), ElementsAre(R"(login {"uuid":"0"})"));
    EXPECT_THAT(Tracked(), ElementsAre(R"(level {"parameter":"3"})", R"(login {"uuid":"0"})", "name {}",
                                       R"(food {"foodid":"F","animal":"0"})"));
}

TEST_F(Reports, AGuideStepIsReportedOnceForEachInstallation) {
    // Blanks around a step are trimmed, so this call and the next name the same step. A step of
    // blanks alone is dropped.
    Analytics().SendGuide(" 145 ");
    Analytics().SendGuide("145");
    Analytics().SendGuide(" ");
    EXPECT_THAT(Published(), ElementsAre(R"(newbie_guide {"stepid":"145"})"));
    Restart();
    // The journal starts empty after the restart, so the empty list shows that the reported step
    // was remembered across it.
    Analytics().SendGuide("145");
    EXPECT_THAT(Published(), ElementsAre());
}

TEST_F(Reports, AMissingLibraryCostsWarningsAndItsReportsAreReplayedByTheNextStart) {
    // Unloaded before the first report, so that the library is already missing when the managers
    // try to start it.
    NativeLibrary::Instance().Unload();
    Analytics().RoleData("Ben");
    VorlanSDKManager::Instance().ReportSDK("own", {});
    RunFrames(22);
    EXPECT_FALSE(VorlanSDKManager::Instance().IsInited());
    EXPECT_THAT(TakeWarnings(), testing::Contains(StartsWith("libNativeVorlanSDK, InitApp, Exception: ")));
    const Path file = dataFolder / "EventSaved.dat";
    // A report takes two lines, its name and then its payload. The one named own is not in this
    // file, yet it too comes back after the restart.
    EXPECT_EQ(ReadFile(file), "role_data\n{\"character\":\"Ben\"}\n");

    Restart();
    // Adds a name without a payload line, as a write broken off midway would leave it. Only the
    // complete pair is replayed, ahead of the new report, and the file is then removed.
    WriteFileAtomically(file, *ReadFile(file) + "cut off");
    Analytics().VisitorRoomOpen();
    EXPECT_THAT(Published(), ElementsAre(R"(role_data {"character":"Ben"})", R"(visitor_data {"openroom":"1"})"));
    EXPECT_THAT(Published(Kind::SDK), ElementsAre("own {}"));
    EXPECT_FALSE(ReadFile(file));
}

TEST_F(Reports, TheLibrarysLogWaitsForTheEleventhFrameAndOtherThreadsCannotReport) {
    List<std::string> heard;
    VorlanSDKManager& sdk = VorlanSDKManager::Instance();
    sdk.InitApp(VorlanSDKManager::ApplicationInformation{._logCallback = [&](int, const std::string& line) {
        line == "two" ? throw Exception("deaf") : heard.Add(line);
    }});
    // Joined at once, so the three lines are written before the first frame runs. The callback is
    // called later, from the frames on the main thread, which is why heard needs no lock.
    std::jthread([&] {
        for (const char* line : {"one", "two", "three"}) {
            LocalVorlanSDK::Instance().WriteLog(5, line);
        }
        sdk.ReportData("lost", {});
    }).join();

    RunFrames(10);
    EXPECT_THAT(heard, ElementsAre());
    RunFrames();
    // The exception thrown for the second line does not hold back the third.
    EXPECT_THAT(heard, ElementsAre("one", "three"));
    // That makes 32 frames in all, with updates on the 11th and 22nd; a third would come on the
    // 33rd.
    RunFrames(21);
    EXPECT_EQ(LocalVorlanSDK::Instance().UpdateCount(), 2);
    EXPECT_THAT(Published(), ElementsAre());
    EXPECT_THAT(TakeWarnings(), ElementsAre("VorlanSDKManager, ReportData can only be called from the main thread.",
                                            "libNativeVorlanSDK, Update, Sync, Callback Exception: deaf"));
}

// Each failure ends in one warning, in the order of the calls, and does not reach the caller. The
// text ?! holds no Base64 digit, so it cannot be decoded.
TEST_F(Reports, WhatThrowsBeyondTheBindingsOnlyWarns) {
    Analytics().CrashTest();
    AnalyticsManager::Instance().SetListener([](auto...) { throw Exception("deaf"); });
    AnalyticsManager::Instance().TrackEventWithToken(AnalyticsType::Campaign, "token", "");
    EXPECT_EQ(VorlanAppConfigManager::Instance().DecryptConfig("?!"), "");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(StartsWith("libNativeVorlanSDK, MainThreadThrowable, Exception: "),
                            "AnalyticsManager, onAnalyticsCallback, Exception: deaf",
                            StartsWith("libNativeCommon, AppConfigManager_DecryptConfig, Exception: ")));
}

TEST_F(Reports, AConfigurationEncipheredUnderTheSecretIsReadBack) {
    // Called for its effect, with the result dropped: the start it sets off has to be complete
    // after the frames that follow.
    Analytics();
    RunFrames(22);
    ASSERT_TRUE(VorlanSDKManager::Instance().IsInited());
    const std::string secret = Resources::Instance().ReadJson("Config/Publisher").Find("applicationSecret")->AsText();
    const std::string config = R"({"notice": "Gates open at nine", "patch": 3})";
    // Enciphers with the secret from the same configuration resource, so this fails if the library
    // was started with a different one.
    EXPECT_EQ(VorlanAppConfigManager::Instance().DecryptConfig(ToBase64(XTEA::Encrypt(config, secret))), config);
    EXPECT_EQ(VorlanAppConfigManager::Instance().DecryptConfig(""), "");
    EXPECT_THAT(TakeWarnings(), ElementsAre());
}

} // namespace
} // namespace ostrel
