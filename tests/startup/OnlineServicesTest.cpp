/*
 * Runs the online services against a local server whose answers the test chooses. A service is
 * started, Serve answers its request with a given status and body, and the test waits for the
 * service to come to rest before it checks the outcome. The statistics tests also use the
 * enciphered file that carries undelivered events across a restart. The content tests cover the
 * configuration download, the choice between remote and local bundles, and how often a notice
 * appears.
 */
#include "engine/net/Device.h"
#include "framework/utility/XTEA.h"
#include "startup/services/BundleManager.h"
#include "startup/services/statistics/OstrelStatisticManager.h"
#include "startup/tasks/CheckPatchTask.h"
#include "startup/tasks/DownloadConfigTask.h"
#include "support/OnlineTest.h"

namespace ostrel {
namespace {

using Statistic::EventType;
using testing::AllOf;
using testing::StartsWith;

class Statistics : public OnlineTest {
protected:
    // Puts the local server's address into the settings. The key has to match the one that a test
    // below uses to encipher its stored events, and duration is the wait in seconds before events
    // are sent.
    void Start() {
        Spawn(ReplaceAll(R"({"OstrelStatisticManager":
            {"enableStatistic": true, "apiUrl": "URL", "XTEAKey": "key", "duration": 60}})",
                         "URL", server.Url("/api/")));
    }
    static OstrelStatisticManager& Manager() { return *OstrelStatisticManager::Instance(); }
    // Lists the ids of the events still waiting for delivery, so an accepted event is absent from
    // it.
    static List<int64_t> Kept(EventType type) { return Manager().Undelivered().EventDatas.Get(type).Keys(); }
    void AwaitRest() {
        Await([] { return !Manager().IsSending(); });
    }
};

TEST_F(Statistics, EventsWaitForTheTimerAndOnlyAnAcceptedOneLeavesTheFile) {
    Start();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("corrupted")));
    Statistic::AdEventParam event;
    event.Scene = "Shop";
    for (int i = 0; i < 3; ++i) {
        Manager().SendAdEvent(event);
    }
    // 59 seconds fall short of the duration of 60; the next step brings the total to 60.1 and sets
    // off the sending.
    RunFor(59);
    EXPECT_FALSE(Manager().IsSending());
    RunFor(1.1);

    EXPECT_THAT(Serve(200, "1"), AllOf(StartsWith("POST /api/AdEvent/ "), HasSubstr("Content-Type: application/json"),
                                       HasSubstr(R"({"GameId":"1529","DeviceId":")" + Device::Id()),
                                       HasSubstr(R"("Network":0,"Scene":"Shop")")));
    // An event counts as delivered only on status 200 with the body 0. The first was answered with
    // 1 and the third gets a 500, so ids 1 and 3 stay and only 2 leaves.
    Serve(200, "0");
    Serve(500, "0");
    AwaitRest();
    // The file is enciphered, so the scene's name must not be readable in it.
    EXPECT_THAT(*ReadFile(Manager().DataTempPath()), testing::Not(HasSubstr("Shop")));
    // After the restart the list has to come from the file and not from memory.
    Restart();
    Start();
    EXPECT_THAT(Kept(EventType::AdEvent), ElementsAre(1, 3));
}

TEST_F(Statistics, NeitherAnUnknownTypeNorASlowCollectorStallsOrDoublesTheSending) {
    // The Custom event comes first and no request is expected for it. It has to stay stored
    // without holding up the UserEvent behind it.
    const std::string_view stored =
        R"({"EventId": 2, "EventDatas": {"Custom": {"1": "{}"}, "UserEvent": {"2": "{}"}}})";
    WriteFileAtomically(OstrelStatisticManager::DataTempPath(), AsText(XTEA::Encrypt(stored, "key")));
    Start();
    // Passes the timer at 60 and again at 120 seconds while the first request is still unanswered.
    // The second time must not send the same event again.
    RunFor(125);
    EXPECT_THAT(Serve(200, "0"), StartsWith("POST /api/UserEvent/ "));
    AwaitRest();
    EXPECT_FALSE(server.HasCaller());
    EXPECT_THAT(Kept(EventType::UserEvent), ElementsAre());
    EXPECT_THAT(Kept(EventType::Custom), ElementsAre(1));
}

TEST_F(Statistics, AsShippedItDoesNothingAndADamagedFileIsOnlyLogged) {
    Spawn(R"({"extends": "Services/Statistics"})");
    Manager().SendUserEvent({});
    EXPECT_FALSE(ReadFile(Manager().DataTempPath()));

    Restart();
    // Sixteen bytes are two whole XTEA blocks of 8, so the length gives nothing away and the
    // damage shows only in the content. Numbering then begins at 1.
    WriteFileAtomically(OstrelStatisticManager::DataTempPath(), "sixteen bad byte");
    Start();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("corrupted")));
    Manager().SendUserEvent({});
    EXPECT_THAT(Kept(EventType::UserEvent), ElementsAre(1));
}

class ContentServer : public OnlineTest {
protected:
    ContentServer() {
        // Spawned first, because the next line and Config() both work on the instance.
        Spawn(R"({"MasterServer": {}})");
        MasterServer::Instance()->cdnUrl = server.Url("/cdn");
    }
    static MasterServer::Config& Config() { return MasterServer::Instance()->currentConfig; }

    void Download(int status, std::string_view body) {
        // Cleared so that an offline mark left by one round cannot pass for the result of the
        // next.
        Config() = {};
        const Ref<DownloadConfigTask> task = SceneObject::Create("Task")->Add<DownloadConfigTask>();
        task->StartRoutine(task.Get(), task->DoWork());
        EXPECT_THAT(Serve(status, body), StartsWith("GET /cdn/config/serverConfig_Android.json "));
        Await([&] { return task->IsDone(); });
    }

    // Returns a weak reference, so the test does not keep the task alive.
    Weak<CheckPatchTask> CheckPatch() {
        const Ref<CheckPatchTask> task = Spawn(R"({"CheckPatchTask": {"bundleUri": "b"}})")->Find<CheckPatchTask>();
        task->StartTask();
        return task;
    }
};

TEST_F(ContentServer, AnyFailureToGetTheConfigurationMeansOffline) {
    // The 404 comes with a valid body, so there the status alone decides, while null is valid JSON
    // but holds no settings. All four rounds go offline, but just one of them logs an error.
    for (const auto& [status, body] : {std::pair(404, "{}"), {200, ""}, {200, "null"}, {200, "{"}}) {
        Download(status, body);
        EXPECT_TRUE(Config().offline) << body;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid config.")));
    Download(200, R"({"enablePatchServer": true, "noticePushType": 2})");
    EXPECT_FALSE(Config().offline);
    EXPECT_TRUE(Config().enablePatchServer);
}

TEST_F(ContentServer, APatchIsFetchedOnlyWhenOfferedAndItsFailureFallsBackToTheLocalBundles) {
    const BundleManager& bundles = BundleManager::Instance();
    Config().enablePatchServer = true;
    // These lie on either side of 100, the version fetched below. Only an exact match counts, not
    // the nearest or the newest.
    Config().patchVersions = {99, 101};
    Weak<CheckPatchTask> task = CheckPatch();
    Await([&] { return task->IsDone(); });
    EXPECT_FALSE(server.HasCaller());

    Config().patchVersions = {100};
    task = CheckPatch();
    EXPECT_THAT(Serve(404, ""), StartsWith("GET /cdn/b/v100/Manifest.json "));
    Await([&] { return task->IsDone(); });
    EXPECT_EQ(bundles.SourceAddress(), BundleManager::LocalAddress());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("404")));

    // The failure is not final: the next check asks again, and success moves the source to the
    // remote address.
    task = CheckPatch();
    Serve(200, R"({"bundles": ["winter"]})");
    Await([&] { return task->IsDone(); });
    EXPECT_EQ(bundles.SourceAddress(), server.Url("/cdn/b/v100/"));
}

TEST_F(ContentServer, ANoticeShowsAsOftenAsItsTypeSays) {
    using enum MasterServer::NoticePushType;
    Spawn(R"({"extends": "Services/Server"})");
    // The rows build on each other, because earlier showings are remembered. Counting from 0, row
    // 3 shows since the clock moved on a day in row 2, row 4 falls on the same day and stays
    // quiet, and row 5 shows on that day because its version is new.
    const struct {
        MasterServer::NoticePushType type;
        int64_t version;
        int daysLater;
        bool shown;
    } launches[] = {{None, 1, 0, false},    {FirstEnterGame, 1, 0, true}, {FirstEnterGame, 1, 1, false},
                    {EveryDay, 1, 0, true}, {EveryDay, 1, 0, false},      {EveryDay, 2, 0, true},
                    {EnterGame, 2, 0, true}};
    for (const auto& launch : launches) {
        clock.Advance(TimeSpan::FromDays(launch.daysLater));
        // On failure this prints the row's index: launch refers into the array, so the difference
        // of the two addresses is its position.
        EXPECT_EQ(DownloadConfigTask::ProcessNotice(launch.type, launch.version), launch.shown) << &launch - launches;
    }
}

} // namespace
} // namespace ostrel
