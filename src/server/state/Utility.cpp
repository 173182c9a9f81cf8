/*
 * Makes random numbers and identifiers, and finds properties by name. `FindProperty` follows
 * declared types without an object, whereas the value functions check their arguments and leave
 * the walk to `BindingUtility`.
 */
#include "server/state/Utility.h"

#include "engine/core/Application.h"
#include "engine/io/Crypto.h"
#include "framework/binding/BindingUtility.h"

namespace ostrel {

std::string Guid::ToString() const {
    std::string text = ToHex(bytes);
    // The places count the hyphens already inserted, so they must ascend: the second is 8 + 1 + 4
    // = 13.
    for (const size_t place : {8, 13, 18, 23}) {
        text.insert(place, "-");
    }
    return text;
}

namespace Utility {

int32_t GenerateRandomInt32() {
    if (App().Options().seed) {
        return static_cast<int32_t>(App().NextSeed());
    }
    const Bytes bytes = SecureRandomBytes(sizeof(int32_t));
    // The lowest byte comes first: 1, 2, 0, 0 gives 1 + 2 * 256 = 513.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

Guid GenerateGuid() {
    Guid guid;
    std::ranges::copy(SecureRandomBytes(guid.bytes.size()), guid.bytes.begin());
    // The marks of a random identifier: version 4, standard variant.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    // Six random bits stay and the top two become 10, so 0xFF turns into 0xBF.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::string GenerateGuidString() {
    return GenerateGuid().ToString();
}

const Property* FindProperty(const Type& type, std::string_view path) {
    const size_t dot = path.find(BindingUtility::PathSeperatorChar);
    // Without a dot `dot` is `npos`, and `substr` then takes the whole path.
    const Property* first = type.FindProperty(path.substr(0, dot));
    if (!first || dot == path.npos) {
        return first;
    }
    // For "a.b" the search goes on for "b" in the declared type of "a"; a property without an
    // object type ends it with null.
    return first->type.objectType ? FindProperty(first->type.objectType(), path.substr(dot + 1)) : nullptr;
}

Value GetPropertyValue(Object* obj, std::string_view path) {
    BindingUtility::RequireArguments(obj, path, "propertyName");
    return BindingUtility::GetNestedPropertyValue(obj, path);
}

bool SetPropertyValue(Object* obj, std::string_view path, const Value& value) {
    BindingUtility::RequireArguments(obj, path, "propertyName");
    return BindingUtility::SetNestedPropertyValue(obj, path, value);
}

const Property* GetMethod(const Type& type, std::string_view name) {
    const Property* property = type.FindProperty(name);
    return property && property->type.isMethod ? property : nullptr;
}

} // namespace Utility

} // namespace ostrel
