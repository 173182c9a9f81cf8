/*
 * Builds a set out of a `Dictionary` by storing each item as a key with an empty value. Order,
 * look-up and changes during a walk are left to the table; the set's `Walker` wraps the table's
 * and shows just the key of an entry.
 */
#pragma once

#include "engine/core/Dictionary.h"

namespace ostrel {

/// A set that walks like a `Dictionary`: in insertion order, and safely while it changes.
template <class T>
class OrderedSet {
    struct Nothing {};
    using Table = Dictionary<T, Nothing>;
    using TableWalker = typename Table::template Walker<const Table, const typename Table::Entry>;
    using Lookup = typename Table::Lookup;

public:
    using value_type = T;

    class Walker {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = T;
        using pointer = const T*;
        using reference = const T&;

        Walker() = default;
        explicit Walker(TableWalker place) : place(place) {}

        const T& operator*() const { return place->first; }
        Walker& operator++() {
            ++place;
            return *this;
        }
        Walker operator++(int) { return Walker(place++); }
        bool operator==(const Walker&) const = default;

    private:
        TableWalker place;
    };

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) { AddRange(items); }
    explicit OrderedSet(const List<T>& items) { AddRange(items); }

    int Count() const { return table.Count(); }
    bool IsEmpty() const { return table.IsEmpty(); }
    bool Contains(Lookup item) const { return table.Contains(item); }
    List<T> ToList() const { return table.Keys(); }

    /// Throws when empty.
    const T& First() const {
        if (IsEmpty()) {
            ThrowIndexOutOfRange(0, 0);
        }
        return *begin();
    }
    T TakeFirst() {
        // Copied before the removal, since the reference from `First` points into the entry that
        // `Remove` takes out.
        T first = First();
        Remove(first);
        return first;
    }

    /// False when the item was there already.
    bool Add(Lookup item) { return table.TryAdd(item, {}); }
    template <class Range>
    void AddRange(const Range& items) {
        // Repeats are passed over, so {3, 1, 3} leaves 3, 1, with 3 in its first place.
        for (const auto& item : items) {
            Add(item);
        }
    }
    bool Remove(Lookup item) { return table.Remove(item); }
    template <class Test>
    void RemoveWhere(Test test) {
        // The table hands over key and value; the test sees the key alone.
        table.RemoveWhere([&](const T& item, Nothing) { return test(item); });
    }
    void Clear() { table.Clear(); }

    Walker begin() const { return Walker(table.begin()); }
    // A default-made walker marks the end, so a table walker that has run out must compare equal
    // to a default-made `TableWalker`.
    Walker end() const { return Walker(); }

private:
    Table table;
};

} // namespace ostrel
