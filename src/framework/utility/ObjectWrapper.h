#pragma once

#include "engine/core/Format.h"
#include "engine/core/reflection/Type.h"

namespace ostrel {

/// Holds one value of any type, and names that type in diagnostics.
struct ObjectWrapper {
    Value value;

    std::string TypeName() const {
        if (value.IsNone()) {
            return "Null";
        }
        return value.GetObject() ? std::string(value.GetObject()->GetType().Name()) : EnumName(value.Kind());
    }

    std::string ToString() const { return Format("[object={0}, type={1}]", value, TypeName()); }
};

} // namespace ostrel
