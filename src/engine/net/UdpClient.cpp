/*
 * Keeps one ENet connection to a server, serviced by a worker thread while the game calls in from
 * outside. `Transport` holds all that they share: the worker turns ENet's events into entries of
 * `inbox`, next to status changes and notices, and `TakeMessages` hands them over in that order.
 * `Start` has to come before `Connect`. `Shutdown` hangs up before it stops the worker, so the
 * status is `Disconnected` whenever `host` is null.
 */
#include "engine/net/UdpClient.h"

#include "engine/io/Crypto.h"
#include "engine/net/Ipv6Relay.h"

#include <enet/enet.h>
#include <mutex>
#include <thread>

namespace ostrel {

namespace {

// The channel alone tells the receiver whether a packet is a message or the words of a farewell.
constexpr uint8_t messageChannel = 0;
constexpr uint8_t farewellChannel = 1;
constexpr int channelCount = 2;

// The wait watches ENet's socket only, so this is also about how long a datagram from the server
// may lie in the relay.
constexpr uint32_t longestWaitMilliseconds = 5;

// What a server can make the client hold before the game has read it.
constexpr int mostQueuedMessages = 8192;
// The limit on bytes does not stop a flood of empty messages; the one on their number does.
constexpr int mostQueuedBytes = 16 * UdpClient::LargestMessage;

/// Tells ENet to drop every datagram but those of the server that was asked for, so that nobody can connect to us.
int DropStrangers(ENetHost* host, ENetEvent*) {
    const ENetPeer& server = host->peers[0];
    // ENet goes on to handle a datagram when this is 0. For an IPv6 server the peer's address is
    // the relay's entrance, which is also where its answers come from.
    return server.state == ENET_PEER_STATE_DISCONNECTED || host->receivedAddress.host != server.address.host ||
           host->receivedAddress.port != server.address.port;
}

// For IPv4 only: the first four bytes are copied as they are, since ENet keeps the host in network
// order but the port in the machine's own.
ENetAddress ToAddress(const EndPoint& point) {
    ENetAddress address{.port = point.port};
    std::memcpy(&address.host, point.address.data(), sizeof(address.host));
    return address;
}

} // namespace

/// Everything that both threads touch. Each public call takes the lock; the private ones expect it to be held.
class UdpClient::Transport {
public:
    bool IsRunning() const { return worker.joinable(); }

    ConnectionStatus Status() {
        const std::scoped_lock guard(lock);
        return status;
    }

    void Start() {
        const ENetAddress anyPort{.host = ENET_HOST_ANY, .port = ENET_PORT_ANY};
        // Room for a single peer, which is why `Server` can take the first.
        host = enet_initialize() == 0 ? enet_host_create(&anyPort, 1, channelCount, 0, 0) : nullptr;
        if (!host) {
            throw IoError("Cannot open a UDP socket");
        }
        host->intercept = DropStrangers;
        host->maximumPacketSize = LargestMessage;
        host->maximumWaitingData = mostQueuedBytes;
        // Started last, since `Run` uses the host without checking it.
        worker = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    void Stop() {
        // Assigning an empty `jthread` asks the old one to stop and joins it. That must come
        // before the relay and the host go, and without the lock, which the worker may need to
        // finish.
        worker = {};
        relay.reset();
        enet_host_destroy(std::exchange(host, nullptr));
    }

    void Connect(const EndPoint& server, uint32_t handshakeCode) {
        const std::scoped_lock guard(lock);
        if (status != ConnectionStatus::Disconnected) {
            return Notify("Connect was ignored: there is a connection already");
        }
        relay.reset();
        if (server.isIpv6) {
            try {
                // Takes the port that the system gave the host, so that the relay's inner socket
                // talks to ENet's.
                relay.emplace(host->address.port, server);
            } catch (const IoError& error) {
                return Notify(error.what());
            }
        }
        const ENetAddress address = ToAddress(relay ? relay->Entrance() : server);
        if (enet_host_connect(host, &address, channelCount, handshakeCode)) {
            SetStatus(ConnectionStatus::Connecting, server.ToString());
        }
    }

    void Disconnect(std::string_view farewell) {
        const std::scoped_lock guard(lock);
        HangUp(farewell);
    }

    SendResult Send(ByteView bytes, Delivery delivery) {
        const std::scoped_lock guard(lock);
        if (status != ConnectionStatus::Connected) {
            Notify("A message was not sent: there is no connection");
            return SendResult::NotConnected;
        }
        return Transmit(bytes, delivery, messageChannel) ? SendResult::Sent : SendResult::Dropped;
    }

    List<IncomingMessage> TakeMessages() {
        const std::scoped_lock guard(lock);
        // Reset together with the inbox, or the limit would soon count bytes that have been taken.
        inboxBytes = 0;
        return std::exchange(inbox, {});
    }

private:
    ENetPeer* Server() const { return &host->peers[0]; }

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            uint32_t condition = ENET_SOCKET_WAIT_RECEIVE;
            // Waits without the lock, so the game's calls are not held up by a quiet network.
            enet_socket_wait(host->socket, &condition, longestWaitMilliseconds);

            const std::scoped_lock guard(lock);
            for (ENetEvent event; enet_host_service(host, &event, 0) > 0;) {
                Handle(event);
            }
            PumpRelay();
        }
    }

    void PumpRelay() {
        if (relay) {
            relay->Pump();
        }
    }

    void Handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SetStatus(ConnectionStatus::Connected, "Accepted by the server");
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            SetStatus(ConnectionStatus::Disconnected, "Closed by the server, or timed out");
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // `BitBuffer` copies the bytes, so the packet, which is ours to destroy after this
            // event, can go at once.
            BitBuffer body(ByteView(event.packet->data, event.packet->dataLength));
            enet_packet_destroy(event.packet);
            Receive(event.channelID == messageChannel ? IncomingKind::Data : IncomingKind::Farewell, std::move(body));
        }
    }

    void Receive(IncomingKind kind, BitBuffer body) {
        if (IsInboxFull()) {
            // Leaving a message out would break the order that the sender relies on.
            return HangUp("Too many unread messages");
        }
        Queue(kind, std::move(body));
    }

    bool Transmit(ByteView bytes, Delivery delivery, uint8_t channel) {
        const uint32_t flags = delivery == Delivery::ReliableOrdered ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        // A packet that was sent belongs to ENet; one that was refused is still ours to destroy.
        if (!packet || enet_peer_send(Server(), channel, packet) != 0) {
            enet_packet_destroy(packet);
            return false;
        }
        // Sends now instead of at the worker's next round.
        enet_host_flush(host);
        return true;
    }

    // Expects the lock, as `Receive` calls it from the worker while `Disconnect` calls it for the
    // game. When already disconnected it returns without touching `host`, which may be null.
    void HangUp(std::string_view farewell) {
        if (status == ConnectionStatus::Disconnected) {
            return;
        }
        Transmit(AsBytes(farewell), Delivery::ReliableOrdered, farewellChannel);
        // Sends what is queued and resets the peer, so the farewell goes out once and is not
        // repeated. ENet raises no event for this, hence the `SetStatus` below.
        enet_peer_disconnect_now(Server(), 0);
        // The last datagrams may still lie in the relay, and `Stop` may destroy it next.
        PumpRelay();
        SetStatus(ConnectionStatus::Disconnected, farewell);
    }

    void SetStatus(ConnectionStatus value, std::string_view reason) {
        status = value;
        BitBuffer body;
        body.Write(static_cast<uint8_t>(status));
        body.WriteString(reason);
        // Queued even when the inbox is full, so the game still learns that the connection has
        // ended.
        Queue(IncomingKind::StatusChanged, std::move(body));
    }

    void Notify(std::string_view text) {
        // A notice may be left out, unlike a message, since nothing depends on its place in the
        // order.
        if (!IsInboxFull()) {
            BitBuffer body;
            body.WriteString(text);
            Queue(IncomingKind::Notice, std::move(body));
        }
    }

    bool IsInboxFull() const { return inbox.Count() >= mostQueuedMessages || inboxBytes >= mostQueuedBytes; }

    void Queue(IncomingKind kind, BitBuffer body) {
        inboxBytes += body.LengthBytes();
        inbox.Add({kind, std::move(body)});
    }

    std::mutex lock;
    ENetHost* host = nullptr;
    std::optional<Ipv6Relay> relay;
    ConnectionStatus status = ConnectionStatus::Disconnected;
    List<IncomingMessage> inbox;
    int inboxBytes = 0;
    std::jthread worker;
};

UdpClient::UdpClient(UdpConfig config) : config(std::move(config)), transport(std::make_unique<Transport>()) {}

UdpClient::~UdpClient() {
    Shutdown({});
}

uint32_t UdpClient::HandshakeCode(std::string_view appIdentifier) {
    // The first four bytes of the hash, lowest first: 01 02 03 04 would give 0x04030201. ENet
    // passes the code to the server with the request to connect.
    return BitBuffer(Sha1(AsBytes(appIdentifier))).Read<uint32_t>();
}

bool UdpClient::IsRunning() const {
    return transport->IsRunning();
}

ConnectionStatus UdpClient::Status() const {
    return transport->Status();
}

void UdpClient::Start() {
    if (!IsRunning()) {
        transport->Start();
    }
}

void UdpClient::Connect(const EndPoint& server) {
    // `Transport::Connect` uses the host, which exists only while the worker runs.
    if (!IsRunning()) {
        throw InvalidOperationError("The network client has not been started");
    }
    if (server.isIpv6 && !config.ipv6) {
        throw ArgumentError("IPv6 is switched off");
    }
    transport->Connect(server, HandshakeCode(config.appIdentifier));
}

void UdpClient::Disconnect(std::string_view farewell) {
    transport->Disconnect(farewell);
}

void UdpClient::Shutdown(std::string_view farewell) {
    if (IsRunning()) {
        transport->Disconnect(farewell);
        transport->Stop();
    }
}

SendResult UdpClient::Send(const BitBuffer& message, Delivery delivery) {
    // Whole bytes are sent: a message of 12 bits arrives as 16, the last four of them zero.
    return transport->Send(message.Data(), delivery);
}

List<IncomingMessage> UdpClient::TakeMessages() {
    // Works after `Shutdown` too, so the last status change can still be read.
    return transport->TakeMessages();
}

} // namespace ostrel
