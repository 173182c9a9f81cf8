/*
 * Picks the one field that `valueType` names and returns it as a `Value`; the other fields are
 * ignored. `None` has no field, so it takes the default branch, which logs an error and gives an
 * empty `Value`.
 */
#include "framework/converters/UnionObject.h"

#include "engine/core/Log.h"

namespace ostrel {

Value UnionObject::GetBoxedValue() const {
    switch (valueType) {
    case ValueType::Integer:
        return intValue;
    case ValueType::Boolean:
        return boolValue;
    case ValueType::Float:
        return floatValue;
    case ValueType::String:
        return stringValue;
    case ValueType::Color:
        return colorValue;
    case ValueType::Vector2:
        return vector2Value;
    case ValueType::Vector3:
        return vector3Value;
    case ValueType::Object:
        return objectValue;
    default:
        Log::Error("Unsupported value type {0}", valueType);
        return {};
    }
}

} // namespace ostrel
