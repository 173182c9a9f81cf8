#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "server/link/NetBufferExtension.h"

#include <algorithm>

/// Lists of plain values and dictionaries of records, whole and as deltas against a copy of what was last sent.
/// Every section is a 16-bit count and its entries, in ascending order.
namespace ostrel::NetBufferExtension {

/// The entries of one section of a dictionary's delta.
template <class K, class V>
using RecordEntries = List<std::pair<K, Ref<V>>>;

template <class T>
struct CollectionChanges {
    List<T> removed;
    List<T> added;
};

/// A key that holds another record than before is both removed and added.
template <class K, class V>
struct DictionaryChanges {
    List<K> removed;
    RecordEntries<K, V> added;
    RecordEntries<K, V> changed;
};

inline void WriteSectionCount(BitBuffer& buffer, int count) {
    if (count > UINT16_MAX) {
        throw ArgumentError("Count exceed max value");
    }
    Write(buffer, static_cast<uint16_t>(count));
}

template <class T>
void WritePrimitiveCollection(BitBuffer& buffer, const List<T>& collection) {
    WriteSectionCount(buffer, collection.Count());
    for (const T& value : collection) {
        WriteBoxedObject(buffer, value);
    }
}

template <class T>
List<T> ReadPrimitiveCollection(BitBuffer& buffer) {
    List<T> collection;
    for (int left = Read<uint16_t>(buffer); left > 0; --left) {
        collection.Add(ReadBoxedObject<T>(buffer));
    }
    return collection;
}

template <class Entries>
void WriteMessageDictionary(BitBuffer& buffer, const Entries& entries) {
    WriteSectionCount(buffer, entries.Count());
    for (const auto& [key, record] : entries) {
        WriteBoxedObject(buffer, key);
        record->Serialize(buffer);
    }
}

template <class K, class V>
void ReadMessageDictionary(BitBuffer& buffer, Dictionary<K, Ref<V>>& dictionary) {
    dictionary.Clear();
    for (int left = Read<uint16_t>(buffer); left > 0; --left) {
        const K key = ReadBoxedObject<K>(buffer);
        const Ref<V> record = New<V>();
        record->Deserialize(buffer);
        dictionary.Add(key, record);
    }
}

/// Reads changes into the records that `dictionary` holds already.
template <class K, class V, template <class, class> class Table>
void PopulateMessageDictionary(BitBuffer& buffer, Table<K, Ref<V>>& dictionary) {
    for (int left = Read<uint16_t>(buffer); left > 0; --left) {
        const K key = ReadBoxedObject<K>(buffer);
        const Ref<V> record = dictionary.Get(key);
        if (!record) {
            throw ArgumentError(Format("Invalid key {0}", key));
        }
        record->Deserialize(buffer);
    }
}

/// Finds what has changed, and brings `sent` up to date. Only the changes are sorted, as they are few.
template <class K, class V>
DictionaryChanges<K, V> SyncMessageDictionary(const Dictionary<K, Ref<V>>& current, Dictionary<K, Ref<V>>& sent) {
    DictionaryChanges<K, V> changes;
    for (const auto& [key, record] : current) {
        const Ref<V>* known = sent.Find(key);
        if (!known || *known != record) {
            changes.added.Add({key, record});
        } else if (record->HasUnsentChanges()) {
            changes.changed.Add({key, record});
        }
    }
    const int kept = current.Count() - changes.added.Count();
    if (kept < sent.Count()) {
        for (const auto& [key, record] : sent) {
            if (current.Get(key) != record) {
                changes.removed.Add(key);
            }
        }
    }

    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    changes.removed.Sort();
    changes.added.Sort(byKey);
    changes.changed.Sort(byKey);

    for (const K& key : changes.removed) {
        sent.Remove(key);
    }
    for (const auto& [key, record] : changes.added) {
        sent.Add(key, record);
    }
    return changes;
}

template <class K, class V>
void WriteMessageDictionaryDelta(BitBuffer& writer, const Dictionary<K, Ref<V>>& current, Dictionary<K, Ref<V>>& sent) {
    const DictionaryChanges<K, V> changes = SyncMessageDictionary(current, sent);
    // The reader starts from a new record, also where this one has travelled before.
    for (const auto& [key, record] : changes.added) {
        record->MarkUnsent();
    }
    WritePrimitiveCollection(writer, changes.removed);
    WriteMessageDictionary(writer, changes.added);
    WriteMessageDictionary(writer, changes.changed);
}

/// Subscribers of an observable dictionary see the removals, then the additions, each complete, then the changes.
template <class K, class V, template <class, class> class Table>
void ReadMessageDictionaryDelta(BitBuffer& reader, Table<K, Ref<V>>& dictionary) {
    for (const K& key : ReadPrimitiveCollection<K>(reader)) {
        Guarded(nullptr, [&] { dictionary.Remove(key); });
    }
    Dictionary<K, Ref<V>> added;
    ReadMessageDictionary(reader, added);
    for (const auto& entry : added) {
        if (dictionary.Contains(entry.first)) {
            ThrowRepeatedKey();
        }
        Guarded(nullptr, [&] { dictionary.Add(entry.first, entry.second); });
    }
    PopulateMessageDictionary(reader, dictionary);
}

/// Compares the two as multisets, and brings `sent` up to date.
template <class T>
CollectionChanges<T> SyncCollection(List<T> current, List<T>& sent) {
    current.Sort();
    sent.Sort();
    std::vector<T> removed;
    std::vector<T> added;
    std::ranges::set_difference(sent, current, std::back_inserter(removed));
    std::ranges::set_difference(current, sent, std::back_inserter(added));
    sent = std::move(current);
    return {List<T>(removed.begin(), removed.end()), List<T>(added.begin(), added.end())};
}

template <class T>
void WritePrimitiveCollectionDelta(BitBuffer& writer, const List<T>& current, List<T>& sent) {
    const CollectionChanges<T> changes = SyncCollection(current, sent);
    WritePrimitiveCollection(writer, changes.removed);
    WritePrimitiveCollection(writer, changes.added);
}

template <class T>
void ReadPrimitiveCollectionDelta(BitBuffer& reader, List<T>& collection) {
    const List<T> removed = ReadPrimitiveCollection<T>(reader);
    const List<T> added = ReadPrimitiveCollection<T>(reader);
    for (const T& value : removed) {
        collection.Remove(value);
    }
    collection.AddRange(added);
}

} // namespace ostrel::NetBufferExtension
