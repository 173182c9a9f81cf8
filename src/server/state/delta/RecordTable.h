#pragma once

#include "framework/collections/ObservableDictionary.h"

namespace ostrel {

class BitBuffer;

template <class K, class V>
using RecordDictionary = Dictionary<K, Ref<V>>;

template <class K, class V>
using MirrorDictionary = ObservableDictionary<K, Ref<V>>;

/// One dictionary of a document, beside what the client was last sent of it.
template <class K, class V>
struct RecordTable {
    RecordDictionary<K, V>& Live() { return current; }
    const RecordDictionary<K, V>& Entries() const { return current; }

    RecordDictionary<K, V> current;
    /// It owns its records, so that a new one cannot be mistaken for a freed one.
    RecordDictionary<K, V> sent;
};

/// The client's copy of such a dictionary, which announces what enters and leaves.
template <class K, class V>
struct MirrorTable {
    MirrorDictionary<K, V>& Live() { return *current; }
    const RecordDictionary<K, V>& Entries() const { return current->Items(); }

    Ref<MirrorDictionary<K, V>> current = New<MirrorDictionary<K, V>>();
    RecordDictionary<K, V> sent;
};

} // namespace ostrel

// A document lists its dictionaries once, as a macro that applies its argument to `(key, record, Name)` of each in
// the order of the push. These turn that list into the document, its holder and its mirror.

/// The body of a holder (`RecordTable`) or a mirror (`MirrorTable`); `OSTREL_DEFINE_TABLES` completes it.
#define OSTREL_TABLES(Kind, LIST)                                                                                      \
private:                                                                                                               \
    template <class K, class V>                                                                                        \
    using Table = Kind<K, V>;                                                                                          \
    struct {                                                                                                           \
        LIST(OSTREL_TABLE_MEMBER)                                                                                      \
    } tables;                                                                                                          \
    template <class Visit>                                                                                             \
    void ForEachTable(Visit visit) {                                                                                   \
        LIST(OSTREL_TABLE_VISIT)                                                                                       \
    }                                                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    LIST(OSTREL_TABLE_GETTER)                                                                                          \
    void Deserialize(BitBuffer& buffer) override;                                                                      \
    void Serialize(BitBuffer& buffer) override;

#define OSTREL_TABLE_MEMBER(K, V, Name) Table<K, ::ostrel::V> Name;
#define OSTREL_TABLE_VISIT(K, V, Name) visit(tables.Name);
#define OSTREL_TABLE_GETTER(K, V, Name)                                                                                \
    auto& Name() {                                                                                                     \
        return tables.Name.Live();                                                                                     \
    }

/// In a document: `Name()` and `SetName()` for a dictionary of its holder `message`.
#define OSTREL_DOCUMENT_TABLE(K, V, Name)                                                                              \
    RecordDictionary<K, ::ostrel::V>& Name() const {                                                                   \
        return message->Name();                                                                                        \
    }                                                                                                                  \
    void Set##Name(RecordDictionary<K, ::ostrel::V> value) {                                                           \
        message->Name() = std::move(value);                                                                            \
    }

/// Needs CollectionDelta.h. A push is the deltas of the dictionaries, one after the other.
#define OSTREL_DEFINE_TABLES(Class)                                                                                    \
    void Class::Deserialize(BitBuffer& buffer) {                                                                       \
        ForEachTable([&](auto& table) { NetBufferExtension::ReadMessageDictionaryDelta(buffer, table.Live()); });      \
    }                                                                                                                  \
    void Class::Serialize(BitBuffer& buffer) {                                                                         \
        ForEachTable([&](auto& table) {                                                                                \
            NetBufferExtension::WriteMessageDictionaryDelta(buffer, table.Entries(), table.sent);                      \
        });                                                                                                            \
    }
