/*
 * Leaves the whole conversion to `Value::ConvertTo`, with no state of its own. Since it reports
 * automatic registration, `ValueConverterProvider` refuses to register or unregister it under any
 * name.
 */
#pragma once

#include "framework/converters/IValueConverter.h"

namespace ostrel {

/// Only adapts types, the same both ways.
class DefaultConverter final : public Object, public IValueConverter {
public:
    std::string Name() const override { return "DefaultConverter"; }
    bool AutoRegistration() const override { return true; }

    Value Convert(const Value& value, const DeclaredType& targetType) override { return value.ConvertTo(targetType); }
    Value ConvertBack(const Value& value, const DeclaredType& targetType) override {
        return Convert(value, targetType);
    }
};

} // namespace ostrel
