#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/NullableString.h"
#include "framework/binding/INotifyPropertyChanged.h"
#include "server/state/delta/IMessage.h"
#include "server/state/delta/MarkableObject.h"

namespace ostrel {

/// In a field that holds the instance ID of a keeper or of another map item: there is none.
constexpr int64_t NoInstance = -1;
/// In a field that holds the end of some work: none is running.
constexpr DateTime NoTime = DateTime::Max();

/// Base of the records that the documents are made of. Each lists its fields once, with `OSTREL_RECORD`.
/// A setter marks its field when the value differs, and notifies whether it does or not.
class TrackedRecord : public PropertyNotifier<MarkableObject>, public IMessage {
public:
    /// Whether the next delta has anything to tell.
    virtual bool HasUnsentChanges() const { return dirtyFlags != 0; }
    /// Makes the next delta carry the whole record.
    virtual void MarkUnsent() { dirtyFlags = AllDirty; }

protected:
    /// A record's fields change only through its setters, so it may keep its text; one with parts that change without
    /// telling it (lists changed in place) keeps none.
    bool MayKeepWrittenText() const override { return true; }

    // For the parts that own no dirty bit. They follow the fields in every delta and in files.
    virtual void SerializeParts(BitBuffer&) {}
    virtual void DeserializeParts(BitBuffer&) {}
    template <class Builder>
    static void DescribeParts(Builder&) {}
};

/// What the getter of a field gives.
template <class T>
using FieldResult = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;

} // namespace ostrel

/// Opens a record and lists its fields as `(type, Name)` or `(type, Name, default)`. Each gets `Name()` and
/// `SetName()`, the next dirty bit, and its place in deltas, files and bindings. The order is part of those formats.
/// `OSTREL_DEFINE_RECORD` completes the class in a .cpp file.
#define OSTREL_RECORD(Class, ...)                                                                                      \
    OSTREL_OBJECT(Class, TrackedRecord)                                                                                \
    enum class Bit { OSTREL_FOR_FEW(OSTREL_RECORD_BIT, __VA_ARGS__) BitCount };                                        \
    OSTREL_FOR_FEW(OSTREL_RECORD_ACCESSORS, __VA_ARGS__)                                                               \
    void Deserialize(::ostrel::BitBuffer& buffer) override;                                                            \
    void Serialize(::ostrel::BitBuffer& buffer) override;                                                              \
    /** Calls `visit(name, bit, getter, setter)` for each field in order. */                                           \
    template <class Visit>                                                                                             \
    static void ForEachField(Visit visit) {                                                                            \
        OSTREL_FOR_FEW(OSTREL_RECORD_VISIT, __VA_ARGS__)                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    struct {                                                                                                           \
        OSTREL_FOR_FEW(OSTREL_RECORD_MEMBER, __VA_ARGS__)                                                              \
    } fields;

#define OSTREL_RECORD_BIT(field) OSTREL_RECORD_BIT_OF field
#define OSTREL_RECORD_BIT_OF(T, Name, ...) Name,

#define OSTREL_RECORD_MEMBER(field) OSTREL_RECORD_MEMBER_OF field
#define OSTREL_RECORD_MEMBER_OF(T, Name, ...) T Name{__VA_ARGS__};

#define OSTREL_RECORD_VISIT(field) OSTREL_RECORD_VISIT_OF field
#define OSTREL_RECORD_VISIT_OF(T, Name, ...) visit(#Name, static_cast<int>(Bit::Name), &Self::Name, &Self::Set##Name);

#define OSTREL_RECORD_ACCESSORS(field) OSTREL_RECORD_ACCESSORS_OF field
#define OSTREL_RECORD_ACCESSORS_OF(T, Name, ...)                                                                       \
    ::ostrel::FieldResult<T> Name() const {                                                                            \
        return fields.Name;                                                                                            \
    }                                                                                                                  \
    void Set##Name(T value) {                                                                                          \
        SetProperty(fields.Name, std::move(value), static_cast<int>(Bit::Name));                                       \
        NotifyPropertyChanged(#Name);                                                                                  \
    }
