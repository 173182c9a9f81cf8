#pragma once

#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"
#include "framework/converters/IValueConverter.h"

namespace ostrel {

/// The converters by name. One that lives in the scene registers itself for as long as it exists.
class ValueConverterProvider : public Service<ValueConverterProvider> {
public:
    ValueConverterProvider();

    const Ref<IValueConverter>& DefaultConverter() const { return defaultConverter; }
    /// An empty or unknown name gives the default converter.
    Ref<IValueConverter> GetValueConverter(std::string_view name) const;

    void Register(std::string_view name, const Ref<IValueConverter>& converter);
    void Unregister(std::string_view name, const Ref<IValueConverter>& converter);

private:
    Ref<IValueConverter> defaultConverter;
    Dictionary<std::string, Ref<IValueConverter>> nameDictionary;
};

} // namespace ostrel
