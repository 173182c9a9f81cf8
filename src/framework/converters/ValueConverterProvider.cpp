/*
 * Looks converters up by name and guards changes to the table. Registering and unregistering both
 * pass through `MayChange`, which logs the reason and leaves the table alone when it refuses.
 * Lookups fall back to the default converter instead of failing.
 */
#include "framework/converters/ValueConverterProvider.h"

#include "engine/core/reflection/Type.h"
#include "framework/converters/DefaultConverter.h"

namespace ostrel {

namespace {

// Needs a non-null converter, as it reads the type from the object behind it.
std::string_view TypeName(const Ref<IValueConverter>& converter) {
    return converter.GetObject()->GetType().Name();
}

/// Logs why a converter cannot be registered or unregistered, when it cannot.
bool MayChange(std::string_view name, const Ref<IValueConverter>& converter, bool nameFits, std::string_view misfit) {
    // Null has to be ruled out first, because the branches below call through the converter.
    if (!converter) {
        Log::Warning("Converter is null");
    } else if (!nameFits) {
        Log::Error(misfit, name, TypeName(converter));
    } else if (converter->AutoRegistration()) {
        Log::Error("Converter {0} is auto registration", TypeName(converter));
    } else {
        return true;
    }
    return false;
}

} // namespace

ValueConverterProvider::ValueConverterProvider() : defaultConverter(New<ostrel::DefaultConverter>()) {
    // Also entered under its own name, so asking for "DefaultConverter" finds it and that name
    // counts as taken.
    nameDictionary.Add(defaultConverter->Name(), defaultConverter);
}

Ref<IValueConverter> ValueConverterProvider::GetValueConverter(std::string_view name) const {
    return name.empty() ? defaultConverter : nameDictionary.Get(name, defaultConverter);
}

void ValueConverterProvider::Register(std::string_view name, const Ref<IValueConverter>& converter) {
    // Registering needs a free name, unregistering a used one; `MayChange` gets the answer as
    // `nameFits`.
    const bool isFree = !nameDictionary.Contains(name);
    if (MayChange(name, converter, isFree, "Converter is already added, sourceName={0}, type={1}")) {
        nameDictionary.Add(name, converter);
    }
}

void ValueConverterProvider::Unregister(std::string_view name, const Ref<IValueConverter>& converter) {
    if (MayChange(name, converter, nameDictionary.Contains(name), "Unregistered converter, sourceName={0}, type={1}")) {
        nameDictionary.Remove(name);
    }
}

} // namespace ostrel
