#pragma once

#include "engine/net/UdpClient.h"
#include "server/link/network/MessageCodec.h"
#include "server/link/network/NetworkMessageHandlers.h"

namespace ostrel {

/// Owns the UDP client, the server's address and the handlers of incoming messages. It is initialised at start-up
/// also when the game plays offline, since that is what makes the `ServerManager` start a host.
class NetworkCore final : public Object, public Service<NetworkCore> {
public:
    /// The server must know the game by the same name.
    static constexpr std::string_view NetworkID = "Humbrel";

    /// Makes a new client, without shutting down the one before, and raises `Initialized`.
    void Init();
    /// The same for a server at a numeric address. Any other host throws `FormatError` and changes nothing.
    void Init(const std::string& host, int port);

    /// These only log while there is no client.
    void Start();
    void Connect();
    void Disconnect();
    void Shutdown();

    /// Hands what has arrived to its handlers. A damaged message or a failing handler is logged and costs no other.
    void GetMessage();

    /// Null until `Init`.
    Ref<UdpClient> Client() const { return client; }
    NetworkMessageHandlers& Handlers() { return handlers; }

    Event<> Initialized;

private:
    void ProcessMessage(IncomingMessage& message);
    void ProcessDataMessage(BitBuffer& im);

    UdpConfig config{.appIdentifier = std::string(NetworkID)};
    std::optional<EndPoint> serverEndPoint;
    Ref<UdpClient> client;
    std::optional<MessageCodec> messageDecoder;
    NetworkMessageHandlers handlers;
};

} // namespace ostrel
