#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/net/BitBuffer.h"
#include "engine/net/EndPoint.h"

#include <memory>

namespace ostrel {

OSTREL_ENUM_OF(ConnectionStatus, uint8_t, Disconnected, Connecting, Connected);
OSTREL_ENUM(Delivery, Unreliable, ReliableOrdered);
OSTREL_ENUM(SendResult, Sent, NotConnected, Dropped);

/// A status change holds the status as one byte and the reason as a string. A notice is a string from the client
/// itself, and a farewell the bare text that a server sends before it hangs up.
OSTREL_ENUM(IncomingKind, Data, StatusChanged, Notice, Farewell);

struct IncomingMessage {
    IncomingKind kind;
    BitBuffer body;
};

struct UdpConfig {
    /// Sent in the handshake, as its `UdpClient::HandshakeCode`.
    std::string appIdentifier;
    bool ipv6 = false;
};

/// A connection to one server over ENet. Messages travel on channel 0, and farewells on channel 1.
/// It has no socket and no thread until `Start`; from then on its thread queues what arrives.
class UdpClient final : public Object {
public:
    /// No message may be longer.
    static constexpr int LargestMessage = 1 << 20;

    explicit UdpClient(UdpConfig config);
    ~UdpClient() override;

    static uint32_t HandshakeCode(std::string_view appIdentifier);

    const UdpConfig& Config() const { return config; }
    bool IsRunning() const;
    ConnectionStatus Status() const;

    /// Harmless while it runs, and allowed again after `Shutdown`.
    void Start();
    /// Throws unless it runs. While there is a connection or an attempt, it only queues a notice.
    void Connect(const EndPoint& server);
    void Disconnect(std::string_view farewell);
    /// Disconnects, closes the socket and ends the thread.
    void Shutdown(std::string_view farewell);

    SendResult Send(const BitBuffer& message, Delivery delivery);
    /// Everything that has been queued since the last call, oldest first.
    List<IncomingMessage> TakeMessages();

private:
    class Transport;

    const UdpConfig config;
    const std::unique_ptr<Transport> transport;
};

} // namespace ostrel
