/*
 * Reaches properties of arbitrary objects by name. CustomizedBinder makes one binding for each
 * config, with the converter that the config names. CustomizedSetter instead picks a style by the
 * bound text and writes its constants through reflection.
 */
#include "framework/binders/CustomizedBinders.h"

#include "engine/core/Reflect.h"
#include "framework/converters/ValueConverterProvider.h"

namespace ostrel {

OSTREL_REFLECT(CustomizedBinder) {
    OSTREL_FIELDS(target, configs);
}

void CustomizedBinder::CreateBinding() {
    if (!target) {
        return Log::ErrorAt(&Node(), "target is null");
    }
    for (const Config& config : configs) {
        const auto converter = ValueConverterProvider::Instance().GetValueConverter(config.converterName);
        Bind(New<Binding>(config.path, target.Get(), config.targetPath, converter));
    }
}

OSTREL_REFLECT(CustomizedSetter) {
    OSTREL_FIELDS(path, target, defaultStyle, configs);
    OSTREL_WRITE_ONLY(StringValue);
}

void CustomizedSetter::CreateBinding() {
    if (!target) {
        return Log::ErrorAt(&Node(), "target is null");
    }
    Bind(path, "StringValue");
}

void CustomizedSetter::SetStringValue(const OptionalString& value) {
    const int index = configs.IndexWhere([&](const Config& config) { return config.value == value; });
    // The first config with an equal value wins, and defaultStyle serves when there is none. Only
    // the chosen style is applied: a property that the former style set keeps that value unless
    // this one sets it too.
    const Style& style = index >= 0 ? configs[index].style : defaultStyle;
    for (const StyleSetter& setter : style.setters) {
        Apply(setter);
    }
}

void CustomizedSetter::Apply(const StyleSetter& setter) const {
    // The type of the actual object, so properties of a subclass are found as well.
    const Type& targetType = target->GetType();
    const Property* property = targetType.FindProperty(setter.targetPath);
    if (!property) {
        // A bad setter is logged and passed over; the others of its style still apply.
        Log::ErrorAt(&Node(), "Invalid propery {0}, targetType={1}", setter.targetPath, targetType.Name());
    } else if (setter.value.valueType == UnionObject::ValueType::None) {
        Log::ErrorAt(&Node(), "Invalid value type {0}, targetType={1}", setter.value.valueType, targetType.Name());
    } else {
        property->Set(*target, setter.value.GetBoxedValue());
    }
}

} // namespace ostrel
