/*
 * Joins two connected UDP sockets, `inner` towards the local port and `outer` towards the server,
 * and copies datagrams from one to the other. Nothing moves by itself: the owner has to call
 * `Pump` again and again, and to send to `Entrance` what is meant for the server.
 */
#include "engine/net/Ipv6Relay.h"

#include "engine/core/Errors.h"

#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ostrel {

namespace {

// `recv` cuts off the rest of a longer datagram.
constexpr int largestDatagram = 4096;
// Bounds one pass, so that a busy sender cannot hold `Pump` for ever.
constexpr int mostDatagramsAtOnce = 256;

EndPoint Loopback(uint16_t port) {
    return EndPoint::Parse("127.0.0.1", port);
}

bool ConnectSocket(int descriptor, const EndPoint& peer) {
    if (peer.isIpv6) {
        sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(peer.port)};
        // The address is in network order already; only the port needs `htons`.
        std::memcpy(&address.sin6_addr, peer.address.data(), sizeof(address.sin6_addr));
        return connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(peer.port)};
    std::memcpy(&address.sin_addr, peer.address.data(), sizeof(address.sin_addr));
    return connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

} // namespace

Ipv6Relay::Ipv6Relay(uint16_t localPort, const EndPoint& server) : inner(Loopback(localPort)), outer(server) {}

EndPoint Ipv6Relay::Entrance() const {
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    // The system chose this port when `inner` was connected, so it has to be asked for.
    getsockname(inner.descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return Loopback(ntohs(address.sin_port));
}

void Ipv6Relay::Pump() {
    inner.ForwardTo(outer);
    outer.ForwardTo(inner);
}

Ipv6Relay::Socket::Socket(const EndPoint& peer)
    : descriptor(socket(peer.isIpv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    if (descriptor < 0 || !ConnectSocket(descriptor, peer)) {
        // Closed by hand, because the destructor does not run for an object whose constructor
        // throws.
        close(descriptor);
        throw IoError("Cannot reach " + peer.ToString());
    }
}

Ipv6Relay::Socket::~Socket() {
    close(descriptor);
}

void Ipv6Relay::Socket::ForwardTo(const Socket& other) const {
    std::array<char, largestDatagram> datagram;
    for (int i = 0; i < mostDatagramsAtOnce; ++i) {
        const ssize_t size = recv(descriptor, datagram.data(), datagram.size(), 0);
        // Mostly this means that nothing is waiting, as the socket does not block. A size of 0 is
        // a real, empty datagram and is passed on.
        if (size < 0) {
            return;
        }
        // One that cannot be sent is lost like any other datagram, and ENet sends it again.
        send(other.descriptor, datagram.data(), size, 0);
    }
}

} // namespace ostrel
