/*
 * Turns numeric addresses into network-order bytes and back, with the family chosen by whether the
 * host has a colon.
 */
#include "engine/net/EndPoint.h"

#include "engine/core/Format.h"

#include <arpa/inet.h>

namespace ostrel {

EndPoint EndPoint::Parse(const std::string& host, int port) {
    EndPoint point;
    point.isIpv6 = Contains(host, ":");
    if (inet_pton(point.isIpv6 ? AF_INET6 : AF_INET, host.c_str(), point.address.data()) != 1) {
        throw FormatError(Format("\"{0}\" is not an IP address", host));
    }
    // Checked before the cast, which would turn 65537 into port 1. Port 0 passes.
    if (!std::in_range<uint16_t>(port)) {
        throw ArgumentError(Format("{0} is not a port", port));
    }
    point.port = static_cast<uint16_t>(port);
    return point;
}

std::string EndPoint::ToString() const {
    std::array<char, INET6_ADDRSTRLEN> host{};
    inet_ntop(isIpv6 ? AF_INET6 : AF_INET, address.data(), host.data(), host.size());
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    return Format(isIpv6 ? "[{0}]:{1}" : "{0}:{1}", std::string_view(host.data()), port);
}

} // namespace ostrel
