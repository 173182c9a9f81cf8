#pragma once

#include "engine/core/List.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text is UTF-8 in a std::string. Nothing here consults the locale.

namespace ostrel {

/// For the few texts where "none" differs from "empty".
using OptionalString = std::optional<std::string>;

std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so the empty text has one.
List<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

/// These three know the letters A to Z only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Blanks around the number and a sign are allowed; overflow and trailing text give none.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<uint64_t> ParseUnsignedLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace ostrel
