#pragma once

#include "engine/core/Value.h"

#include <array>
#include <span>

namespace ostrel {

std::string FormatValues(std::string_view pattern, std::span<const Value> arguments);

/// Fills the placeholders "{index[,width][:format]}"; "{{" and "}}" are braces. Unused arguments are fine,
/// a missing one throws `FormatError`. For the formats see `FormatNumber`, `DateTime` and `TimeSpan`.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatValues(pattern, std::array<Value, sizeof...(Args)>{Box(args)...});
}

} // namespace ostrel
