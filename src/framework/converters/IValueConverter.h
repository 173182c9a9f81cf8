#pragma once

#include "engine/core/Value.h"

namespace ostrel {

/// Turns a binding's value into what its other side takes.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;

    virtual std::string Name() const = 0;
    /// True for the converters that the provider makes itself; they cannot be registered or unregistered.
    virtual bool AutoRegistration() const { return false; }

    virtual Value Convert(const Value& value, const DeclaredType& targetType) = 0;
    virtual Value ConvertBack(const Value& value, const DeclaredType& targetType) = 0;
};

} // namespace ostrel
