#pragma once

#include "engine/net/BitBuffer.h"
#include "framework/utility/JsonExtension.h"
#include "framework/utility/ObjectWrapper.h"

#include <typeinfo>

/// The wire form of every value in a request, a reply or a delta. `Write` and `Read<T>` choose it by type: numbers,
/// texts, enumerations, dates and spans have their own, and anything else travels as BSON after a 16-bit length.
/// What is read need not be trusted: whatever is cut off or malformed throws `ArgumentError`.
namespace ostrel::NetBufferExtension {

void Write(BitBuffer& buffer, DateTime date);
DateTime ReadDateTime(BitBuffer& buffer);

void Write(BitBuffer& buffer, TimeSpan span);
TimeSpan ReadTimeSpan(BitBuffer& buffer);

/// A wrapper can hold a boolean, a number, a text, a date, a span, or an object whose table says `AllowTypeName`.
void Write(BitBuffer& buffer, const ObjectWrapper& wrapper);
ObjectWrapper ReadObjectWrapper(BitBuffer& buffer);

/// No bytes stand for an absent object.
void WriteBson(BitBuffer& buffer, ByteView document);
std::optional<Bytes> LoadBson(BitBuffer& buffer);

[[noreturn]] void ThrowNoMethod(std::string_view direction, const std::type_info& type);

template <class T>
concept Nullable = AnyHandle<T> || isInstanceOf<T, std::optional>;

template <class T>
concept Collection = requires(const T& collection) {
    collection.begin();
};

template <class T>
concept WireText = std::same_as<T, std::string> || std::same_as<T, OptionalString>;

template <class T>
concept WireNumber = std::integral<T> || std::same_as<T, float>;

/// Whether `T` has a form of its own. Enumerations have one too, but are not counted.
template <class T>
constexpr bool IsSerializableType() {
    return WireNumber<T> || WireText<T> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan> ||
           std::same_as<T, ObjectWrapper>;
}

template <class T>
void WriteEnum(BitBuffer& buffer, T value) {
    buffer.Write(static_cast<int32_t>(value));
}

inline int32_t ReadEnum(BitBuffer& buffer) {
    return buffer.Read<int32_t>();
}

template <class T>
void WriteObject(BitBuffer& buffer, const T& object) {
    if constexpr (Nullable<T>) {
        if (!object) {
            return WriteBson(buffer, {});
        }
    }
    WriteBson(buffer, JsonExtension::ToBson(object));
}

/// An absent object reads as null, or as an empty collection. A plain struct cannot be absent.
template <class T>
T ReadObject(BitBuffer& buffer) {
    if (const std::optional<Bytes> document = LoadBson(buffer)) {
        return Collection<T> ? JsonExtension::FromBsonCollection<T>(*document) : JsonExtension::FromBson<T>(*document);
    }
    if (!Nullable<T> && !Collection<T>) {
        throw ArgumentError("A value is missing from a message");
    }
    return T();
}

template <class T>
void Write(BitBuffer& buffer, const T& value) {
    if constexpr (WireNumber<T>) {
        buffer.Write(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteEnum(buffer, value);
    } else if constexpr (std::same_as<T, OptionalString>) {
        buffer.WriteString(value ? std::string_view(*value) : std::string_view());
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        buffer.WriteString(value);
    } else {
        WriteObject(buffer, value);
    }
}

/// A text that is cut off reads as none, or as empty where `T` has no "none".
template <class T>
T Read(BitBuffer& buffer) {
    if constexpr (WireNumber<T>) {
        return buffer.Read<T>();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadEnum(buffer));
    } else if constexpr (std::same_as<T, OptionalString>) {
        return buffer.ReadString();
    } else if constexpr (std::same_as<T, std::string>) {
        return buffer.ReadString().value_or("");
    } else if constexpr (std::same_as<T, DateTime>) {
        return ReadDateTime(buffer);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return ReadTimeSpan(buffer);
    } else if constexpr (std::same_as<T, ObjectWrapper>) {
        return ReadObjectWrapper(buffer);
    } else {
        return ReadObject<T>(buffer);
    }
}

/// For the keys of dictionaries and the items of collections, which are never BSON and never absent.
template <class T>
void WriteBoxedObject(BitBuffer& buffer, const T& value) {
    if (!std::is_enum_v<T> && !IsSerializableType<T>()) {
        ThrowNoMethod("write", typeid(T));
    }
    Write(buffer, value);
}

template <class T>
T ReadBoxedObject(BitBuffer& buffer) {
    if (!std::is_enum_v<T> && !IsSerializableType<T>()) {
        ThrowNoMethod("read", typeid(T));
    }
    if constexpr (WireText<T>) {
        OptionalString text = buffer.ReadString();
        if (!text) {
            throw ArgumentError("A key or an item of a message is cut off");
        }
        return std::move(*text);
    } else {
        return Read<T>(buffer);
    }
}

/// A change-tracked record writes and reads its own delta.
template <class Record>
void WriteMessage(BitBuffer& buffer, Record& record) {
    record.Serialize(buffer);
}

template <class Record>
void ReadMessage(BitBuffer& buffer, Record& record) {
    record.Deserialize(buffer);
}

} // namespace ostrel::NetBufferExtension
