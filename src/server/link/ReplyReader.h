#pragma once

#include "engine/core/Event.h"
#include "server/link/NetBufferExtension.h"

#include <tuple>

namespace ostrel {

/// Reads an event's arguments from a message, in order, and raises it. Nothing is raised for a damaged message.
template <class... Args>
void ReadAndRaise([[maybe_unused]] BitBuffer& im, const Event<Args...>& event) {
    // Braces, unlike a call, fix the order in which the reads happen.
    const std::tuple<std::decay_t<Args>...> arguments{NetBufferExtension::Read<std::decay_t<Args>>(im)...};
    std::apply(event, arguments);
}

/// A push hands on the message itself.
inline void ReadAndRaise(BitBuffer& im, const Event<BitBuffer&>& event) {
    event(im);
}

} // namespace ostrel
