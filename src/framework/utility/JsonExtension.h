#pragma once

#include "engine/core/Reflect.h"
#include "engine/io/Bson.h"
#include "engine/io/JsonText.h"

/// Any value that has fields, to and from JSON and BSON. An object is read as `Ref<T>`. By default enumerations are
/// written as numbers; reading takes names too, passes over unknown members, and throws `DataError`.
namespace ostrel::JsonExtension {

template <class T>
std::string ToJson(const T& value, WriteOptions options = {}) {
    return WriteJson([&](DataWriter& writer) { WriteData(value, writer); }, options);
}

template <class T>
std::string ToJsonWithTypeName(const T& value) {
    return ToJson(value, {.typeNames = true});
}

template <class T>
T FromTree(const Json& tree, ReadOptions options = {}) {
    T value{};
    ReadContext context(options);
    ReadData(value, tree, context);
    return value;
}

template <class T = Json>
T FromJson(std::string_view json, ReadOptions options = {}) {
    return FromTree<T>(ParseJson(json), options);
}

/// Only classes whose table says `AllowTypeName`, and which fit the declared type, can be named.
template <class T>
T FromJsonWithTypeName(std::string_view json) {
    return FromJson<T>(json, {.typeNames = true});
}

template <class T>
void PopulateFromJson(T& value, std::string_view json) {
    ReadContext context;
    ReadData(value, ParseJson(json), context);
}

/// A deep copy of whatever is written, as the declared type.
template <class T>
T Clone(const T& value) {
    return FromJson<T>(ToJson(value));
}

template <class T>
Bytes ToBson(const T& value) {
    return WriteBson([&](DataWriter& writer) { WriteData(value, writer); });
}

template <class T>
T FromBson(ByteView data) {
    return FromTree<T>(ParseBson(data));
}

/// For a list or a set.
template <class T>
T FromBsonCollection(ByteView data) {
    return FromTree<T>(ParseBson(data, true));
}

template <class T>
struct DictionaryWrapper {
    T dictionary;
    OSTREL_STRUCT(dictionary)
};

template <class T>
Bytes ToBsonDictionary(const T& dictionary) {
    return ToBson(DictionaryWrapper<T>{dictionary});
}

template <class T>
T FromBsonDictionary(ByteView data) {
    return FromBson<DictionaryWrapper<T>>(data).dictionary;
}

} // namespace ostrel::JsonExtension
