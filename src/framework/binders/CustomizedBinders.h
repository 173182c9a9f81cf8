#pragma once

#include "framework/binding/Binder.h"
#include "framework/converters/UnionObject.h"

namespace ostrel {

/// Binds any properties of any object of the scene.
class CustomizedBinder : public Binder {
    OSTREL_OBJECT(CustomizedBinder, Binder)
public:
    struct Config {
        std::string path;
        std::string targetPath;
        std::string converterName;
        OSTREL_STRUCT(path, targetPath, converterName)
    };

private:
    void CreateBinding() override;

    Weak<Object> target;
    List<Config> configs;
};

struct StyleSetter {
    std::string targetPath;
    UnionObject value;
    OSTREL_STRUCT(targetPath, value)
};

/// Sets properties of any object of the scene to constants, chosen by a text.
class CustomizedSetter : public Binder {
    OSTREL_OBJECT(CustomizedSetter, Binder)
public:
    struct Style {
        List<StyleSetter> setters;
        OSTREL_STRUCT(setters)
    };

    struct Config {
        OptionalString value;
        Style style;
        OSTREL_STRUCT(value, style)
    };

    void SetStringValue(const OptionalString& value);

private:
    void CreateBinding() override;
    void Apply(const StyleSetter& setter) const;

    std::string path;
    Weak<Object> target;
    Style defaultStyle;
    List<Config> configs;
};

} // namespace ostrel
