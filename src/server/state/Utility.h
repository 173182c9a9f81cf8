#pragma once

#include "engine/core/reflection/Type.h"

#include <array>

namespace ostrel {

/// A globally unique identifier.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    /// Lower-case digits in groups of 8, 4, 4, 4 and 12.
    std::string ToString() const;
    bool operator==(const Guid&) const = default;
};

/// Small services of the server: identifiers, a seed, and properties by a dotted path.
namespace Utility {

/// Unpredictable, except in a run whose seed is fixed.
int32_t GenerateRandomInt32();
Guid GenerateGuid();
std::string GenerateGuidString();

/// Goes by declared types; null as soon as a name is not found.
const Property* FindProperty(const Type& type, std::string_view path);
/// These two throw `ArgumentError` for an unknown name. A null on the way gives none, or false.
Value GetPropertyValue(Object* obj, std::string_view path);
bool SetPropertyValue(Object* obj, std::string_view path, const Value& value);

/// The method of this name, as a property whose value on an object is an `ICommand` that calls it; or null.
/// A table knows only the methods that its class offers as commands.
const Property* GetMethod(const Type& type, std::string_view name);

} // namespace Utility

} // namespace ostrel
