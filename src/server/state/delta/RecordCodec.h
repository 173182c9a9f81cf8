#pragma once

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "server/link/NetBufferExtension.h"
#include "server/state/delta/TrackedRecord.h"

/// Turns a record's field list into its delta and its type table. Only the files that define records include it.
/// A delta is the dirty mask, then the marked fields in order.
namespace ostrel::RecordCodec {

template <class Record>
constexpr int fieldCount = static_cast<int>(Record::Bit::BitCount);

template <class Record>
using Mask = std::conditional_t<fieldCount<Record> <= 8, uint8_t, int16_t>;

template <class T>
using WireType = std::conditional_t<std::same_as<T, NullableString>, OptionalString, T>;

template <class Record>
void WriteFields(Record& record, BitBuffer& buffer) {
    static_assert(fieldCount<Record> <= 16, "A mask holds no more");
    const int mask = record.DirtyFlags();
    NetBufferExtension::Write(buffer, static_cast<Mask<Record>>(mask));
    Record::ForEachField([&](const char*, int bit, auto get, auto) {
        if (mask & 1 << bit) {
            NetBufferExtension::Write(buffer, (record.*get)());
        }
    });
    record.SetDirtyFlags(0);
}

template <class Record>
void ReadFields(Record& record, BitBuffer& buffer) {
    const int mask = NetBufferExtension::Read<Mask<Record>>(buffer);
    Record::ForEachField([&]<class T>(const char*, int bit, auto, void (Record::*set)(T)) {
        if (mask & 1 << bit) {
            T value = NetBufferExtension::Read<WireType<T>>(buffer);
            // What follows is never sent again, so a failing subscriber must not end the read.
            Guarded(&record, [&] { (record.*set)(std::move(value)); });
        }
    });
}

/// Enters a pair of accessors for files and for access by name.
template <class Class, class Getter, class Setter>
void Describe(TypeBuilder<Class>& type, std::string_view name, Getter get, Setter set) {
    type.Field(name, get, set);
    type.Property(name, get, set);
}

template <class Record>
void DescribeFields(TypeBuilder<Record>& type) {
    Record::ForEachField([&](const char* name, int, auto get, auto set) { Describe(type, name, get, set); });
}

} // namespace ostrel::RecordCodec

/// Defines what `OSTREL_RECORD` declared.
#define OSTREL_DEFINE_RECORD(Class)                                                                                    \
    void Class::Deserialize(BitBuffer& buffer) {                                                                       \
        RecordCodec::ReadFields(*this, buffer);                                                                        \
        DeserializeParts(buffer);                                                                                      \
    }                                                                                                                  \
    void Class::Serialize(BitBuffer& buffer) {                                                                         \
        RecordCodec::WriteFields(*this, buffer);                                                                       \
        SerializeParts(buffer);                                                                                        \
    }                                                                                                                  \
    OSTREL_REFLECT(Class) {                                                                                            \
        RecordCodec::DescribeFields(type);                                                                             \
        DescribeParts(type);                                                                                           \
    }

/// In a type's table: members with `Name()` and `SetName()` that are saved and can be reached by name.
#define OSTREL_SAVED(...) OSTREL_FOR_FEW(OSTREL_ONE_SAVED, __VA_ARGS__)
#define OSTREL_ONE_SAVED(Name) RecordCodec::Describe(type, #Name, &Self::Name, &Self::Set##Name);
