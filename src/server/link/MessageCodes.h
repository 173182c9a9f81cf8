#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every message opens with a 16-bit code, which is the checksum of its name. A code is unique within its direction.

namespace ostrel {

/// CRC-16/ARC.
constexpr uint16_t MessageCode(std::string_view name) {
    constexpr uint16_t reversedPolynomial = 0xA001;
    uint16_t code = 0;
    for (const char letter : name) {
        code ^= static_cast<uint8_t>(letter);
        for (int bit = 0; bit < 8; ++bit) {
            code = code >> 1 ^ (code & 1 ? reversedPolynomial : 0);
        }
    }
    return code;
}

enum class ServerServiceMsgType : uint16_t {
#define OSTREL_MESSAGE(Name, ...) Name = MessageCode(#Name),
#include "server/link/Requests.inc"
};

enum class ClientServiceMsgType : uint16_t {
#define OSTREL_MESSAGE(Name, ...) Name = MessageCode(#Name),
#include "server/link/Replies.inc"
};

enum class ServerNetworkServiceMsgType : uint16_t {
#define OSTREL_MESSAGE(Name, ...) Name = MessageCode(#Name),
#include "server/link/online/OnlineRequests.inc"
    StartLadderTournament = MessageCode("StartLadderTournament"),
};

enum class ClientNetworkServiceMsgType : uint16_t {
#define OSTREL_MESSAGE(Name, ...) Name = MessageCode(#Name),
#include "server/link/online/OnlineReplies.inc"
};

enum class ServerNetworkAdminServiceMsgType : uint16_t {
    AdminRPC0 = MessageCode("AdminRPC0"),
    AdminRPC1 = MessageCode("AdminRPC1"),
    AdminRPC2 = MessageCode("AdminRPC2"),
};

/// The name, or the number where there is none.
std::string MessageName(ClientServiceMsgType code);

} // namespace ostrel
