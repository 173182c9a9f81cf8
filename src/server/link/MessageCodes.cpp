/*
 * Turns a reply's code back into its name through a switch built from the reply list.
 */
#include "server/link/MessageCodes.h"

namespace ostrel {

// Two replies with equal codes would not compile, as their case labels would clash.
std::string MessageName(ClientServiceMsgType code) {
    switch (code) {
#define OSTREL_MESSAGE(Name, ...)                                                                                      \
    case ClientServiceMsgType::Name:                                                                                   \
        return #Name;
#include "server/link/Replies.inc"
    }
    return std::to_string(static_cast<int>(code));
}

} // namespace ostrel
