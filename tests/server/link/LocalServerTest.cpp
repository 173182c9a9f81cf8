/*
 * Checks a server that runs in the game's own process, with recording rules in place of a game's.
 * The fixture hands these rules over, spawns the server and starts the network core; a test then
 * asks through `ClientService` and reads what was noted. Requests wait for the next frame, so a
 * test has to run frames between asking and looking. `TakeCalls` empties the list, so a check sees
 * just what was noted since the last.
 */
#include "server/link/LocalServer.h"
#include "LinkTest.h"
#include "server/link/ClientService.h"
#include "server/link/RulesServer.h"
#include "server/link/ServerManager.h"
#include "server/link/network/NetworkCore.h"
#include "server/link/online/ClientNetworkService.h"

namespace ostrel {

namespace {

/// Notes what it is asked, and answers nothing.
class NotingRules : public RulesServer {
public:
    // `remoteServerService` must be set by now, while `ClientService` must not yet offer a server;
    // otherwise "Miswired" is noted and the fixture's own check fails.
    void Init() override { Note(clientService->ServerService() || !remoteServerService ? "Miswired" : "Init"); }
    void EndGame() override { Note("EndGame"); }
    void Shutdown() override { Note("Shutdown"); }

#define OSTREL_MESSAGE(Name, ...)                                                                                      \
    void Name(OSTREL_PARAMETER_TYPES(__VA_ARGS__)) override {                                                          \
        Note(#Name);                                                                                                   \
    }
#include "server/link/Requests.inc"

    void Note(const std::string& call) {
        // Noted before it throws, so a failing call still shows in the list.
        calls.Add(call);
        if (call == failingCall) {
            throw Exception(call + " failed");
        }
    }

    List<std::string> calls;
    std::string failingCall;
};

class TinyRules final : public NotingRules {
public:
    void UnlockTileMap(const std::string& itemID) override { Note(itemID); }

    void MergeEntity(IdSet consume, IdSet remain, CellSet emptyPos) override {
        // Alters the set in place and replies with that same set, so the test can tell whether it
        // was shared on the way.
        emptyPos->TakeFirst();
        clientService->RaiseReplyMergeEntityEvent(consume, remain, emptyPos, {99}, InventoryResult::Success);
    }
};

class InProcessHost : public EngineTest {
protected:
    InProcessHost() {
        LocalServer::StandIn::Instance().rules = rules;
        Spawn("Services/Server");
        NetworkCore::Instance().Init();
        EXPECT_THAT(TakeCalls(), ElementsAre("Init"));
    }

    static Ref<IServerService> Server() { return ClientService::Instance().ServerService(); }
    List<std::string> TakeCalls() { return std::exchange(rules->calls, {}); }

    const Ref<TinyRules> rules = New<TinyRules>();
};

TEST_F(InProcessHost, RunsRequestsInOrderInTheNextFrameAndGoesOnAfterAFailure) {
    rules->failingCall = "b";
    for (const std::string name : {"a", "b", "c"}) {
        Server()->UnlockTileMap(name);
    }
    // Nothing has run yet: asking only queues.
    EXPECT_TRUE(TakeCalls().IsEmpty());

    RunFrames(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("b failed")));
}

TEST_F(InProcessHost, SharesItsSetsWithCallerAndReplyAndDefersWhatAReplyAsks) {
    const CellSet cells{{1, 1}, {2, 2}};
    ClientService::Instance().ReplyMergeEntityEvent.Add([&](IdSet, IdSet, CellSet left, IdSet made, InventoryResult) {
        EXPECT_TRUE(left == cells);
        EXPECT_THAT(*made, ElementsAre(99));
        rules->Note("reply");
        Server()->GetStateData();
    });
    Server()->MergeEntity({1, 2, 3}, {}, cells);
    Server()->GetPlayerData();
    // Added after the request but before it runs. The rules then take (1, 1), which leaves (2, 2)
    // and (3, 3).
    cells->Add({3, 3});

    RunFrames();
    // `GetStateData`, asked from within the reply, has to wait for another frame, so it is not in
    // this list.
    EXPECT_THAT(TakeCalls(), ElementsAre("reply", "GetPlayerData"));
    EXPECT_THAT(*cells, ElementsAre(Vec2PosInt(2, 2), Vec2PosInt(3, 3)));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("GetStateData"));
}

TEST_F(InProcessHost, OutlastsTheSceneAndFinishesItsSavesAtQuitWhateverFails) {
    Resources::Instance().Provide("Scenes/Empty", "{}");
    // Replaces the scene, so that the quit below finds the host only if it outlasts its scene.
    ASSERT_TRUE(Scene::Instance().LoadNow("Empty"));
    rules->failingCall = "EndGame";
    App().RequestQuit();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("EndGame", "Shutdown"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("EndGame failed")));
}

TEST_F(InProcessHost, DropsOnlineRequestsWithoutOpeningASocket) {
    ClientNetworkService::Instance().ServerService()->GetServerVersion();
    RunFrames();
    EXPECT_FALSE(NetworkCore::Instance().Client()->IsRunning());
}

using Hosts = EngineTest;

// Uses the bare fixture, since `InProcessHost` would already have set up a working host.
TEST_F(Hosts, NoneIsMadeForAnUnknownModeOrABadAddress) {
    Resources::Instance().Provide("Odd", R"({"ServerManager": {"serverMode": 7}})");
    Spawn("Odd");
    EXPECT_THROW(NetworkCore::Instance().Init("localhost", 1), FormatError);
    EXPECT_FALSE(NetworkCore::Instance().Client());

    NetworkCore::Instance().Init();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("Unknown server mode"));
    EXPECT_FALSE(ServerManager::Instance()->ServerInstance());
}

} // namespace

} // namespace ostrel
