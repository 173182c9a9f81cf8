#pragma once

#include "Script.h"
#include "engine/core/Value.h"

// Reads the game's state by name.

namespace ostrel::driver {

/// "SOURCE.Path": a binding source, or else a scene object, and then properties. A list also has `Count` and its
/// indexes, and an object its components and their properties. Gives nothing while there is no such source, or
/// something on the way is null; an unknown property throws.
std::optional<Value> Evaluate(std::string_view path);

/// A list shows its elements.
std::string Describe(const std::optional<Value>& value);

/// "SOURCE.Path OP VALUE"
struct Comparison {
    static Comparison Take(Words& words);

    bool Holds() const;
    /// Says what was found instead.
    std::string Complaint() const;
    /// `wanted`, or the value of the path after a `$`.
    std::string Expected() const;

    std::string path;
    std::string sign;
    std::string wanted;
};

} // namespace ostrel::driver
