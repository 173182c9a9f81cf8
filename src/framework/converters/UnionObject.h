#pragma once

#include "engine/core/Value.h"

namespace ostrel {

/// One constant of a binder's configuration; `valueType` says which field holds it.
struct UnionObject {
    OSTREL_NESTED_ENUM(ValueType, None, Integer, Boolean, Float, String, Color, Vector2, Vector3, Object);

    Value GetBoxedValue() const;

    ValueType valueType = ValueType::None;
    int intValue = 0;
    bool boolValue = false;
    float floatValue = 0;
    std::string stringValue;
    Color colorValue;
    Vector2 vector2Value;
    Vector3 vector3Value;
    Weak<Object> objectValue;

    OSTREL_STRUCT(valueType, intValue, boolValue, floatValue, stringValue, colorValue, vector2Value, vector3Value,
                  objectValue)
};

} // namespace ostrel
