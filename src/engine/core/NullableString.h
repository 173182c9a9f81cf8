#pragma once

#include "engine/core/Strings.h"

namespace ostrel {

/// A text that files can tell as absent (null) from empty, and that all other code uses as a plain string:
/// an absent one reads as empty. It starts absent. Only a comparison of two of them sees the difference.
class NullableString : public std::string {
public:
    NullableString() = default;
    NullableString(std::nullptr_t) {}
    NullableString(std::string text) : std::string(std::move(text)), given(true) {}
    NullableString(std::string_view text) : std::string(text), given(true) {}
    NullableString(const char* text) : std::string(text), given(true) {}
    NullableString(const OptionalString& text) : std::string(text.value_or("")), given(text.has_value()) {}

    bool IsAbsent() const { return !given && empty(); }
    OptionalString ToOptional() const { return IsAbsent() ? std::nullopt : OptionalString(*this); }

    template <std::same_as<NullableString> Other>
    bool operator==(const Other& other) const {
        return IsAbsent() == other.IsAbsent() && compare(other) == 0;
    }

private:
    bool given = false;
};

} // namespace ostrel
