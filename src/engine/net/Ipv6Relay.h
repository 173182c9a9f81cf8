#pragma once

#include "engine/net/EndPoint.h"

namespace ostrel {

/// Carries datagrams between a port on the IPv4 loopback and an IPv6 server, since ENet speaks IPv4 only.
/// Both of its sockets are connected, so it hears nobody else.
class Ipv6Relay {
public:
    /// Throws `IoError` when the system has no route to either side.
    Ipv6Relay(uint16_t localPort, const EndPoint& server);

    /// What the local side talks to in place of the server.
    EndPoint Entrance() const;
    /// Passes on what is waiting, in both directions, without blocking.
    void Pump();

private:
    struct Socket {
        explicit Socket(const EndPoint& peer);
        Socket(const Socket&) = delete;
        ~Socket();

        void ForwardTo(const Socket& other) const;

        int descriptor;
    };

    Socket inner;
    Socket outer;
};

} // namespace ostrel
