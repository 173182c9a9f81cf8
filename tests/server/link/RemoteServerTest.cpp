/*
 * Runs the game's online link against a small ENet server in the same process. The fixture opens
 * the peer first, puts its port into a template and spawns the managers from that. `ServeUntil`
 * drives both ends by turns, one `Serve` and one game frame a round, until a condition holds,
 * while `RunFor` moves the game's clock and leaves the peer silent. Watched events gather by name
 * in `events`, which `TakeEvents` empties. Replies reach a service only after `InstallReaders`, so
 * a test calls that before it expects an answer to be read.
 */
#include "LinkTest.h"
#include "engine/net/Device.h"
#include "framework/logging/EngineLogger.h"
#include "server/link/ClientService.h"
#include "server/link/MessageCodes.h"
#include "server/link/network/NetworkCore.h"
#include "server/link/online/ClientNetworkService.h"
#include "server/link/online/NetworkDebug.h"

#include <enet/enet.h>

namespace ostrel {

namespace {

/// The server's end of the link, on the loopback.
class Peer {
public:
    Peer() {
        // The port stays 0, so the system picks a free one, and `Port` reads it back from the
        // host.
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        host = enet_host_create(&address, 8, 2, 0, 0);
        // Has to equal `publicKey` in the fixture's template, or the two ends could not read each
        // other.
        codec.SetEncryptionKey("testkey");
    }
    ~Peer() { enet_host_destroy(host); }

    int Port() const { return host->address.port; }

    void Serve() {
        for (ENetEvent event; enet_host_service(host, &event, 1) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                EXPECT_EQ(event.data, UdpClient::HandshakeCode("Humbrel"));
                client = event.peer;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                if (event.channelID == 0) {
                    requests.Add(BitBuffer({event.packet->data, event.packet->dataLength}));
                    codec.DecodeMessage(requests.Last());
                }
                enet_packet_destroy(event.packet);
            }
        }
    }

    void SendRaw(const BitBuffer& message) {
        const ByteView bytes = message.Data();
        enet_peer_send(client, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    template <class MsgType, class... Args>
    void Send(MsgType code, const Args&... args) {
        BitBuffer message = Written(static_cast<uint16_t>(code), args...);
        codec.EncodeMessage(message);
        SendRaw(message);
    }

    // `client` is cleared by hand, because ENet raises no event for the side that hangs up this
    // way; a later wait on `peer.client` then means a new connection.
    void HangUp() { enet_peer_disconnect_now(std::exchange(client, nullptr), 0); }

    ENetPeer* client = nullptr;
    List<BitBuffer> requests;

private:
    ENetHost* host;
    MessageCodec codec{nullptr};
};

class Remote : public EngineTest {
protected:
    Remote() {
        EngineLogger::Settings::Instance().logLevel = LogLevel::Warn;
        const std::string online = R"({
            "ServerManager": {"serverMode": "RemoteServer", "publicKey": "testkey"},
            "TimeService": {}, "ConnectionController": {}, "SessionController": {},
            "NetworkDebug": {"serverHost": "127.0.0.1", "serverPort": PORT}
        })";
        // Only the placeholder is in capitals, so the key `serverPort` is left alone.
        Resources::Instance().Provide("Online", ReplaceAll(online, "PORT", std::to_string(peer.Port())));
        Spawn("Online");
        RunFrames();

        Watch(Connection().Connected, "Connected");
        Watch(Connection().Disconnected, "Disconnected");
        Watch(Connection().Reconnected, "Reconnected");
        Watch(Connection().ConnectionTimeout, "ConnectionTimeout");
        Watch(Connection().ReconnectionFailed, "ReconnectionFailed");
    }

    static ConnectionController& Connection() { return *ConnectionController::Instance(); }
    static SessionController& Session() { return *Connection().SessionController(); }
    static Ref<IServerService> Server() { return ClientService::Instance().ServerService(); }

    void Watch(Event<>& event, std::string name) {
        event.Add([=, this] { events.Add(name); });
    }
    List<std::string> TakeEvents() { return std::exchange(events, {}); }

    /// Serves both ends. The game's clock stands still meanwhile, so a slow machine causes no time-out.
    void ServeUntil(const std::function<bool()>& done) {
        constexpr int patience = 20'000;
        for (int round = 0; round < patience && !done(); ++round) {
            peer.Serve();
            App().RunFrame();
        }
        // `done` is asked again after the loop, so a condition that has come true must stay so.
        ASSERT_TRUE(done());
    }

    void AwaitConnection() {
        // The two ends learn of the connection at different moments, and a test can send only once
        // the peer holds its `client`.
        ServeUntil([&] { return peer.client && Connection().CurrentState() == NetworkState::Connected; });
    }

    void Connect() {
        ASSERT_TRUE(Connection().Connect());
        AwaitConnection();
        EXPECT_THAT(TakeEvents(), ElementsAre("Connected"));
    }

    BitBuffer NextRequest() {
        ServeUntil([&] { return !peer.requests.IsEmpty(); });
        return peer.requests.TakeFirst();
    }

    template <class Service>
    static void InstallReaders() {
        Service::Instance().RegisterHandlers();
        NetworkCore::Instance().Handlers().AddHandlers(Service::Instance().Handlers());
    }

    Peer peer;
    List<std::string> events;
};

TEST_F(Remote, RequestsLeaveAsTheirCodeAndArguments) {
    Server()->Logout(); // Dropped, for want of a connection.
    Connect();

    Server()->GetPlayerData();
    EXPECT_EQ(ToHex(NextRequest().Data()), "85a2");
    Server()->BuyShopItem("ab", false);
    // The count is in bits: 16 for the code, 24 for the string with its length, and 1 for the
    // flag.
    EXPECT_EQ(NextRequest().LengthBits(), 41);

    IdSet many; // Enough for several datagrams, compressed or not.
    // 2'000 random ids of 8 bytes come to some 16'000 bytes, which hardly compress. Counting the
    // set rather than the rounds allows for duplicates.
    while (many->Count() < 2000) {
        many->Add(static_cast<int64_t>(App().Rng().NextBits()));
    }
    const CellSet cells{{4, -5}};
    Server()->MergeEntity(many, {}, cells);
    EXPECT_EQ(ToHex(NextRequest().Data()), ToHex(Written(uint16_t(64441), many, IdSet(), cells).Data()));
}

TEST_F(Remote, RepliesNeedTheirReadersAndADamagedOneCostsNoOther) {
    ClientService& service = ClientService::Instance();
    service.PushStateDataEvent.Add([&](BitBuffer& delta) { events.Add(*delta.ReadString()); });
    service.ReplyRestoreHeartEvent.Add([] { throw Exception("The handler failed"); });
    service.ReplySetHumanWanderStateEvent.Add(
        [&](int64_t id, bool onPath, Vec3Pos pos, Vec2PosInt end, InventoryResult result) {
            events.Add(Format("{0} {1} {2} {3} {4}", id, int(onPath), pos.z, end.y, result));
        });
    Connect();

    // Gathered across calls, since the condition is tested once more after it has come true.
    List<std::string> warnings;
    peer.Send(ClientServiceMsgType::PushStateData, "unheard");
    ServeUntil([&] {
        warnings.AddRange(TakeWarnings());
        return !warnings.IsEmpty();
    });
    // Two bytes of code, one for the length and seven for the letters make ten.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Unhandled data message, type: PushStateData size: 10 bytes")));

    InstallReaders<ClientService>();
    // The first of these fails to decompress, the next two end too early, and the fourth is whole
    // but meets a throwing handler. The last two must arrive all the same.
    peer.SendRaw(FromHex("0300 206162 01"));
    peer.SendRaw(FromHex("01 00"));
    peer.Send(ClientServiceMsgType::ReplySetHumanWanderState, int64_t(7));
    peer.Send(ClientServiceMsgType::ReplyRestoreHeart);
    peer.Send(ClientServiceMsgType::ReplySetHumanWanderState, int64_t(8), true, Vec3Pos(1, 2, 3), Vec2PosInt(4, 5),
              InventoryResult::Busy);
    peer.Send(ClientServiceMsgType::PushStateData, "delta");
    // Messages arrive in order, so once the last is here the others have been dealt with.
    ServeUntil([&] { return events.Contains("delta"); });
    // Id 8, `onPath` as 1, the z of (1, 2, 3) and the y of (4, 5); id 7, sent without its other
    // arguments, must not show.
    EXPECT_THAT(TakeEvents(), ElementsAre("8 1 3 5 Busy", "delta"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Decompression failed", HasSubstr("past the end"), HasSubstr("past the end"),
                                          "The handler failed"));
}

TEST_F(Remote, AServerThatFloodsTheClientIsDropped) {
    Connect();
    for (int i = 0; i < 10'000; ++i) {
        peer.SendRaw(FromHex("00"));
    }
    const Ref<UdpClient> client = NetworkCore::Instance().Client();
    // No game frame runs here, so nothing takes the messages from the client, and they pile up
    // until the connection is given up.
    for (int round = 0; round < 20'000 && client->Status() == ConnectionStatus::Connected; ++round) {
        peer.Serve();
    }
    EXPECT_EQ(client->Status(), ConnectionStatus::Disconnected);
    EXPECT_LT(client->TakeMessages().Count(), 10'000);
}

TEST_F(Remote, ADroppedConnectionIsTriedAgainThreeTimes) {
    Connect();
    peer.HangUp();
    ServeUntil([&] { return events.Contains("Reconnected") && peer.client; });
    EXPECT_THAT(TakeEvents(), ElementsAre("Disconnected", "Reconnected"));

    peer.HangUp();
    ServeUntil([&] { return !events.IsEmpty(); }); // From here on the peer is silent.
    // `RunFor` does not serve the peer, so the attempts go unanswered. Giving up must take more
    // than 14 seconds but no more than 24.
    RunFor(14);
    EXPECT_THAT(TakeEvents(), ElementsAre("Disconnected"));
    RunFor(10);
    EXPECT_THAT(TakeEvents(), ElementsAre("ReconnectionFailed"));
    EXPECT_EQ(Connection().CurrentState(), NetworkState::Disconnected);
}

TEST_F(Remote, TheTimeoutFiresEvenAfterDisconnect) {
    ASSERT_TRUE(Connection().Connect());
    Connection().Disconnect();
    // The time-out must fall between 4.9 and 5.1 seconds after `Connect`, and no other event may
    // come.
    RunFor(4.9);
    EXPECT_TRUE(TakeEvents().IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre("ConnectionTimeout"));
}

TEST_F(Remote, PausingDisconnectsAndResumingReconnectsIfItCan) {
    Connect();
    App().SetPaused(true);
    App().SetPaused(false);
    AwaitConnection();
    EXPECT_THAT(TakeEvents(), ElementsAre("Disconnected", "Reconnected"));

    App().SetPaused(true);
    Device::SimulateOffline(true);
    App().SetPaused(false);
    // No frame has run since the resume, so the failure has to be reported at once.
    EXPECT_THAT(TakeEvents(), ElementsAre("Disconnected", "ReconnectionFailed"));
    EXPECT_EQ(Connection().CurrentState(), NetworkState::Disconnected);
}

TEST_F(Remote, GoingOfflineDisconnectsForGood) {
    Connect();
    Device::SimulateOffline(true);
    RunFor(20);
    // Unlike after a hang-up, neither "Reconnected" nor "ReconnectionFailed" may follow.
    EXPECT_THAT(TakeEvents(), ElementsAre("Disconnected"));
    EXPECT_FALSE(NetworkCore::Instance().Client()->IsRunning());
}

TEST_F(Remote, ALoginNeedsAConnectionAndAnAnswerInTime) {
    Session().Login();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Login failed. invalid state Invalid")));

    Connect();
    Session().Login();
    BitBuffer request = NextRequest();
    EXPECT_EQ(request.Read<uint16_t>(), 47378);
    EXPECT_EQ(NetBufferExtension::Read<Ref<AccountArgs>>(request)->deviceID, Device::Id());
    EXPECT_EQ(Scene::Instance().Find<NetworkDebug>()->SessionState(), SessionState::LoggingIn);
    // The peer has the request but does not answer, so the login must have lapsed by now.
    RunFor(10.1);
    EXPECT_EQ(Session().CurrentState(), SessionState::Logout);

    InstallReaders<ClientNetworkService>();
    Watch(Session().LoggedIn, "LoggedIn");
    Session().Login();
    const auto reply = New<LoginReplyMessage>();
    reply->loginToken = "token";
    peer.Send(ClientNetworkServiceMsgType::ReplyLogin, LoginResult::Success, reply);
    ServeUntil([&] { return events.Contains("LoggedIn"); });
    // Longer than the wait that lapsed above, to show that the answer stopped the clock.
    RunFor(11);
    EXPECT_EQ(Session().CurrentState(), SessionState::Login);
    EXPECT_EQ(Session().LoginToken(), "token");

    // A success without a record: the event is raised a second time, which the count of 2 awaits,
    // and the token from before is kept.
    peer.Send(ClientNetworkServiceMsgType::ReplyLogin, LoginResult::Success, Ref<LoginReplyMessage>());
    ServeUntil([&] { return std::ranges::count(events, std::string("LoggedIn")) == 2; });
    EXPECT_EQ(Session().CurrentState(), SessionState::Login);
    EXPECT_EQ(Session().LoginToken(), "token");
}

TEST_F(Remote, AnIpv6AddressIsReachedToo) {
    const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
    if (probe < 0) {
        GTEST_SKIP() << "This system has no IPv6";
    }
    close(probe);

    // The peer speaks IPv4 only, so it is named by its mapped address.
    NetworkCore::Instance().Init("::ffff:127.0.0.1", peer.Port());
    EXPECT_TRUE(NetworkCore::Instance().Client()->Config().ipv6);
    Connect();
    Server()->GetPlayerData();
    // The same bytes as over IPv4: the kind of address does not touch the message.
    EXPECT_EQ(ToHex(NextRequest().Data()), "85a2");
}

} // namespace

} // namespace ostrel
