#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ostrel {

/// A numeric IP address and a port.
struct EndPoint {
    /// Looks up no names: anything but an IPv4 or IPv6 address throws `FormatError`.
    static EndPoint Parse(const std::string& host, int port);

    /// "127.0.0.1:80" or "[::1]:80".
    std::string ToString() const;

    /// In network order; an IPv4 address takes the first four bytes.
    std::array<uint8_t, 16> address{};
    bool isIpv6 = false;
    uint16_t port = 0;
};

} // namespace ostrel
