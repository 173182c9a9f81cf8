/*
 * Reads, writes and remaps values by their compile-time type. `ReadData`, `WriteData` and
 * `RemapData` each run down a chain of `if constexpr` tests where the first match decides, so the
 * order of the tests matters. Optionals, containers and handles call back into the chain for what
 * they hold, scalars end in the plain overloads, and structs and objects go through their `Type`
 * table. The two chains have to agree: a kind of value that is added to one needs a matching form
 * in the other.
 */
#pragma once

#include "engine/core/Json.h"
#include "engine/core/NullableString.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Rect.h"
#include "engine/core/reflection/DataWriter.h"
#include "engine/core/reflection/ReadContext.h"
#include "engine/core/reflection/Type.h"
#include "engine/core/reflection/WrittenText.h"

// Reads, writes and copies any value by its static type: scalars, enumerations, optionals, lists, sets, dictionaries,
// structs with `OSTREL_STRUCT`, and objects with a table. A class with a form of its own gives the members
// `ReadFrom(const Json&, ReadContext&)` and `WriteTo(DataWriter&) const`.
//
// Reading fills what is there: an absent member or a null keeps what the constructor made, except that a null
// empties an optional and makes a `NullableString` absent.

namespace ostrel {

// Classes derived from `Object` are left out because their table comes from `GetType()`, which
// knows the actual class. `OSTREL_STRUCT` supplies the marker alias.
template <class T>
concept DescribedStruct = !std::is_base_of_v<Object, T> && requires {
    typename T::IsDescribedStruct;
};

// Both members are needed: a class with only one of them falls through to the later tests in
// `ReadData` and `WriteData`.
template <class T>
concept SelfSerializing = requires(T& value, const Json& json, ReadContext& context, DataWriter& writer) {
    value.ReadFrom(json, context);
    value.WriteTo(writer);
};

template <DescribedStruct T>
const Type& StructType();

// These take references that are not const, which admit no conversions, so an `int` matches
// neither the bool nor the float overload and reaches the integral branch. `WriteData` tests for
// `ReadPlain` too, so a new overload here needs a `WritePlain` beside it.
void ReadPlain(bool& value, const Json& json);
void ReadPlain(uint64_t& value, const Json& json);
void ReadPlain(float& value, const Json& json);
void ReadPlain(double& value, const Json& json);
void ReadPlain(std::string& value, const Json& json);
/// [x, y], {"x": x, "y": y}, or one number for both.
void ReadPlain(Vector2& value, const Json& json);
void ReadPlain(Vector3& value, const Json& json);
/// [x, y, width, height]
void ReadPlain(Rect& value, const Json& json);
/// What `Color::Parse` takes, or [r, g, b, a].
void ReadPlain(Color& value, const Json& json);
void ReadPlain(DateTime& value, const Json& json);
void ReadPlain(TimeSpan& value, const Json& json);
void ReadPlain(Json& value, const Json& json);
int64_t ReadEnum(const EnumInfo& info, const Json& json, int64_t min, int64_t max);
/// The type that "$type" names, or null where there is none or the context does not honour it.
const Type* ReadTypeName(const Type& declared, const Json& json, const ReadContext& context);

void WritePlain(bool value, DataWriter& writer);
void WritePlain(uint64_t value, DataWriter& writer);
void WritePlain(float value, DataWriter& writer);
void WritePlain(double value, DataWriter& writer);
void WritePlain(const std::string& value, DataWriter& writer);
void WritePlain(Vector2 value, DataWriter& writer);
void WritePlain(Vector3 value, DataWriter& writer);
void WritePlain(const Rect& value, DataWriter& writer);
void WritePlain(Color value, DataWriter& writer);
void WritePlain(DateTime value, DataWriter& writer);
void WritePlain(TimeSpan value, DataWriter& writer);
void WritePlain(const Json& value, DataWriter& writer);
void WriteEnum(const EnumInfo& info, int64_t value, DataWriter& writer);
void WriteObject(const Object& object, const Type& declared, DataWriter& writer);

template <class T>
void ReadData(T& value, const Json& json, ReadContext& context);

template <class Collection>
void ReadElements(Collection& collection, const Json& json, ReadContext& context) {
    const List<Json>& elements = json.AsArray();
    // The old elements go, and each new one starts from a default value. A null element therefore
    // adds that default: [7, null] read into a list of int gives 7 and 0.
    collection.Clear();
    for (int i = 0; i < elements.Count(); ++i) {
        try {
            typename Collection::value_type element{};
            ReadData(element, elements[i], context);
            collection.Add(std::move(element));
        } catch (const DataError& error) {
            // An error in the third element gets "[2]" here, and the levels above add their own
            // part as it passes up through them.
            throw error.Within('[' + std::to_string(i) + ']');
        }
    }
}

template <class K, class V>
void ReadEntries(Dictionary<K, V>& dictionary, const Json& json, ReadContext& context) {
    dictionary.Clear();
    for (const Json& member : json.AsObject()) {
        try {
            // `ReadData` would pass over a null and leave a default entry, so it is refused here,
            // even where V is an optional.
            if (member.IsNull()) {
                throw DataError("an entry cannot be null");
            }
            V entry{};
            ReadData(entry, member, context);
            // Member names are text and are converted to the key type, as "12" to 12 for an int
            // key. A key that is already there is an error and does not replace the first entry.
            if (!dictionary.TryAdd(Value(member.Name()).As<K>(), std::move(entry))) {
                throw DataError("the key is repeated");
            }
        } catch (const DataError& error) {
            throw error.Within(member.Name());
        } catch (const FormatError& error) {
            // Becomes a `DataError` because `ReadElements` and `Type::ReadFields` catch only that
            // when they add their part of the place.
            throw DataError(error.what()).Within(member.Name());
        }
    }
}

template <class T, class Link>
void ReadHandle(Handle<T, Link>& handle, const Json& json, ReadContext& context) {
    using Class = std::remove_const_t<T>;
    WantedObject wanted{nullptr, [](const Object* object) { return dynamic_cast<const Class*>(object) != nullptr; }};
    if constexpr (std::is_base_of_v<Object, Class>) {
        wanted.type = &Class::StaticType();
        if (!json.IsText() && std::same_as<Link, StrongLink>) {
            // Without "$type" an object that is already there is filled in place, so members
            // absent from the document keep their values. A named type always gets a new object,
            // even if the handle holds one of that type.
            Ref<Class> object = const_cast<Class*>(handle.Get());
            if (const Type* named = ReadTypeName(*wanted.type, json, context)) {
                object = Cast<Class>(named->Create());
            } else if (!object) {
                if constexpr (std::is_default_constructible_v<Class>) {
                    object = New<Class>();
                } else {
                    throw DataError("expected a reference");
                }
            }
            ReadData(*object, json, context);
            // Assigned only after reading has succeeded, so a new object that fails halfway does
            // not get into the handle.
            handle = object;
            return;
        }
    }
    // Only content files, which are read strictly, may empty a handle: code that reads plain data counts on its
    // objects.
    const bool emptied = json.AsText().empty() && context.options.strict;
    // Outside strict reading an empty text goes to `Resolve` like any other, and the base
    // `ReadContext` answers it with a `DataError`.
    handle = emptied ? nullptr : Cast<Class>(context.Resolve(json.AsText(), wanted));
}

template <class T>
void ReadData(T& value, const Json& json, ReadContext& context) {
    if constexpr (isInstanceOf<T, std::optional>) {
        // `emplace` discards the old content first. If the optional held a struct and the document
        // gives only one member, the others start from their defaults, not from the old values.
        json.IsNull() ? value.reset() : ReadData(value.emplace(), json, context);
    } else if constexpr (std::same_as<T, NullableString>) {
        value = json.IsNull() ? NullableString() : NullableString(json.AsText());
    } else if (json.IsNull()) {
        // The two types for which null has a meaning are tested above. This return has to come
        // before the branches below, which expect a node with content.
        return;
    } else if constexpr (SelfSerializing<T>) {
        value.ReadFrom(json, context);
    } else if constexpr (requires { ReadPlain(value, json); }) {
        ReadPlain(value, json);
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(json.AsInt(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (NamedEnum<T>) {
        constexpr bool wide = sizeof(T) == sizeof(int64_t);
        value = T(ReadEnum(DescribeEnum(value), json, wide ? INT64_MIN : INT32_MIN, wide ? INT64_MAX : INT32_MAX));
    } else if constexpr (isInstanceOf<T, List> || isInstanceOf<T, OrderedSet>) {
        ReadElements(value, json, context);
    } else if constexpr (isInstanceOf<T, Dictionary>) {
        ReadEntries(value, json, context);
    } else if constexpr (AnyHandle<T>) {
        ReadHandle(value, json, context);
    } else if constexpr (std::is_base_of_v<Object, T>) {
        // `GetType()` gives the table of the actual class, so a derived object behind a base
        // reference has all its fields read. The cast matters because the table takes a `void*`
        // that must be the `Object*`, whose address may differ from that of `value`.
        value.GetType().ReadFields(static_cast<Object*>(&value), json, context);
    } else {
        StructType<T>().ReadFields(&value, json, context);
    }
}

template <class T>
void WriteData(const T& value, DataWriter& writer) {
    if constexpr (isInstanceOf<T, std::optional> || AnyHandle<T>) {
        value ? WriteData(*value, writer) : writer.Null();
    } else if constexpr (std::same_as<T, NullableString>) {
        value.IsAbsent() ? writer.Null() : writer.Text(value);
    } else if constexpr (SelfSerializing<T>) {
        value.WriteTo(writer);
    } else if constexpr (requires(T & plain) { ReadPlain(plain, Json()); }) {
        WritePlain(value, writer);
    } else if constexpr (std::integral<T>) {
        // Int holds types of up to 31 value bits, such as `int32_t`. A `uint32_t` has 32 and goes
        // out as Long, since 4000000000 would not fit.
        std::numeric_limits<T>::digits < 32 ? writer.Int(static_cast<int32_t>(value)) : writer.Long(value);
    } else if constexpr (NamedEnum<T>) {
        WriteEnum(DescribeEnum(value), static_cast<int64_t>(value), writer);
    } else if constexpr (isInstanceOf<T, List> || isInstanceOf<T, OrderedSet>) {
        writer.BeginArray();
        for (const typename T::value_type& element : value) {
            WriteData(element, writer);
        }
        writer.EndArray();
    } else if constexpr (isInstanceOf<T, Dictionary>) {
        writer.BeginObject();
        for (const auto& [key, entry] : value) {
            if constexpr (std::integral<typename T::Key>) {
                writer.Key(std::to_string(key));
            } else {
                writer.Key(Box(key).ToString());
            }
            WriteData(entry, writer);
        }
        writer.EndObject();
    } else if constexpr (std::is_base_of_v<Object, T>) {
        WriteObject(value, T::StaticType(), writer);
    } else if constexpr (std::is_abstract_v<T>) {
        // An interface has no table, so the object behind it is found by a cast that throws
        // `std::bad_cast` if there is none. With `Object` as the declared type, its class name is
        // written whenever type names are on.
        WriteObject(dynamic_cast<const Object&>(value), Object::StaticType(), writer);
    } else {
        writer.BeginObject();
        StructType<T>().WriteFields(&value, writer);
        writer.EndObject();
    }
}

/// Points every reference inside `value` that leads to a copied object at its copy.
template <class T>
void RemapData(T& value, const CopyMap& copies) {
    if constexpr (AnyHandle<T>) {
        // A reference to something outside the copied tree has no entry in the map and stays as it
        // is.
        if (Object* copy = copies.Get(value.GetObject())) {
            value = dynamic_cast<typename T::Target*>(copy);
        }
    } else if constexpr (isInstanceOf<T, std::optional>) {
        if (value) {
            RemapData(*value, copies);
        }
    } else if constexpr (isInstanceOf<T, List> && !std::same_as<T, List<bool>>) {
        for (auto& element : value) {
            RemapData(element, copies);
        }
    } else if constexpr (isInstanceOf<T, Dictionary>) {
        for (auto& [key, entry] : value) {
            RemapData(entry, copies);
        }
    } else if constexpr (DescribedStruct<T>) {
        // The struct is copied onto itself so that each field's `Copy` receives the map. A `Copy`
        // must therefore work when `from` and `to` are the same address.
        StructType<T>().CopyFields(&value, &value, copies);
    }
}

} // namespace ostrel
