/*
 * Wraps a table so that its changes can be observed. Each changing method first updates the table,
 * then passes the arguments to `OnCollectionChanged`, so handlers already see the new state. Calls
 * that change nothing, such as setting an equal value, removing an absent key or clearing an empty
 * table, raise nothing.
 */
#pragma once

#include "engine/core/Dictionary.h"
#include "framework/collections/ObservableCollection.h"

namespace ostrel {

/// A `Dictionary` that raises its four property changes and then `CollectionChanged` after every real change.
template <class K, class V>
class ObservableDictionary final : public ObservableCollection {
public:
    using Table = Dictionary<K, V>;
    using Entry = typename Table::Entry;
    using Lookup = typename Table::Lookup;

    static constexpr const char* IndexerName = "Item[]";
    static constexpr const char* KeysName = "Keys";
    static constexpr const char* ValuesName = "Values";

    const Table& Items() const { return dictionary; }
    int Count() const override { return dictionary.Count(); }
    bool Contains(Lookup key) const { return dictionary.Contains(key); }
    /// The value, or `V()`.
    V Get(Lookup key) const { return dictionary.Get(key); }
    /// Throws when the key is absent.
    const V& At(Lookup key) const { return dictionary.At(key); }
    List<K> Keys() const { return dictionary.Keys(); }
    List<V> Values() const { return dictionary.Values(); }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    List<Value> Elements() const override { return Pairs(dictionary); }

    /// Throws when the key is present.
    void Add(Lookup key, V value) {
        dictionary.Add(key, value);
        OnCollectionChanged({Change::Add, {Pair(key, value)}});
    }
    // Adds an absent key, replaces a different value and ignores an equal one. With 5 stored,
    // setting 5 is silent, while setting 7 raises a `Replace` with the new pair holding 7 and the
    // old one holding 5.
    void Set(Lookup key, V value) {
        V* stored = dictionary.Find(key);
        if (!stored) {
            Add(key, std::move(value));
        } else if (!(*stored == value)) {
            // The old value has to be taken out here, since the `Replace` arguments need it after
            // the slot is overwritten.
            const V replaced = std::exchange(*stored, value);
            OnCollectionChanged({Change::Replace, Pair(key, value), Pair(key, replaced)});
        }
    }
    /// Adds nothing when any of the keys is present.
    void AddRange(const Table& items) {
        if (items.IsEmpty()) {
            return;
        }
        // All keys are checked before the first is added. With one loop for both, a repeated key
        // halfway would leave some entries added and no event raised for them.
        for (const auto& [key, value] : items) {
            if (Contains(key)) {
                ThrowRepeatedKey();
            }
        }
        for (const auto& [key, value] : items) {
            dictionary.Add(key, value);
        }
        // One event covers the whole range, so handlers run once and not for each entry.
        OnCollectionChanged({Change::Add, Pairs(items)});
    }

    bool Remove(Lookup key) {
        if (!Contains(key)) {
            return false;
        }
        // The pair is made while the entry still exists; after the removal `At` would throw.
        const Value removed = Pair(key, At(key));
        dictionary.Remove(key);
        OnCollectionChanged({Change::Remove, {removed}});
        return true;
    }
    /// The value is not compared.
    bool RemoveEntry(const Entry& entry) { return Remove(entry.first); }
    void Clear() {
        if (!IsEmpty()) {
            dictionary.Clear();
            OnCollectionChanged(NotifyCollectionChangedEventArgs(Change::Reset));
        }
    }

private:
    // Boxes copies of key and value, so a pair in a notification does not follow later changes of
    // the table.
    static Value Pair(Lookup key, const V& value) { return New<KeyValuePair>(Box(key), Box(value)); }

    static List<Value> Pairs(const Table& table) {
        List<Value> pairs;
        for (const auto& [key, value] : table) {
            pairs.Add(Pair(key, value));
        }
        return pairs;
    }

    void OnCollectionChanged(const NotifyCollectionChangedEventArgs& args) {
        // Any change raises all four names, even a `Replace`, which leaves the count and the keys
        // as they were. A watcher of one of these may therefore be called without a difference.
        for (const char* name : {CountString, IndexerName, KeysName, ValuesName}) {
            NotifyPropertyChanged(name);
        }
        RaiseCollectionChanged(args);
    }

    Table dictionary;
};

} // namespace ostrel
