/*
 * Wraps a `std::vector` behind `int` indexes, with `Checked` and `CheckRange` throwing
 * `ArgumentError` before a bad position reaches the vector. The searches rest on `IndexWhere`,
 * which stops at the first match. Iterators come straight from the vector and are not checked, and
 * as with any vector, adding or removing items can invalidate them along with references to items.
 */
#pragma once

#include "engine/core/Errors.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace ostrel {

/// A growable array with checked, signed indexes. Where the body of a loop may change the list,
/// walk a copy: `for (auto item : List(items))`.
template <class T>
class List {
    using Storage = std::vector<T>;

public:
    using value_type = T;
    using const_iterator = typename Storage::const_iterator;

    List() = default;
    List(std::initializer_list<T> items) : items(items) {}
    // Integers are shut out so that two numbers in parentheses are not taken for a pair of
    // iterators; `Filled` makes a list from a count.
    template <class Iterator>
    requires(!std::is_integral_v<Iterator>) explicit List(Iterator first, Iterator last) : items(first, last) {}

    static List Filled(int count, const T& item = T()) {
        List list;
        // A negative count gives an empty list.
        list.items.assign(std::max(count, 0), item);
        return list;
    }

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }

    // `decltype(auto)` hands on just what the vector returns: a reference to the item, or the
    // proxy object in a `List<bool>`. Plain `auto` would return a copy of the item.
    decltype(auto) operator[](int index) { return items[Checked(index, Count())]; }
    decltype(auto) operator[](int index) const { return items[Checked(index, Count())]; }
    decltype(auto) First() { return (*this)[0]; }
    decltype(auto) First() const { return (*this)[0]; }
    // On an empty list the index is -1, so `Checked` throws instead of reading before the start.
    decltype(auto) Last() { return (*this)[Count() - 1]; }
    decltype(auto) Last() const { return (*this)[Count() - 1]; }

    /// -1 when absent.
    template <class U = T>
    int IndexOf(const U& item) const {
        return IndexWhere([&](const T& candidate) { return candidate == item; });
    }
    template <class U = T>
    bool Contains(const U& item) const {
        return IndexOf(item) >= 0;
    }
    template <class Test>
    int IndexWhere(Test test) const {
        for (int i = 0; i < Count(); ++i) {
            if (std::invoke(test, items[i])) {
                return i;
            }
        }
        return -1;
    }
    template <class Test>
    bool Any(Test test) const {
        return IndexWhere(test) >= 0;
    }
    template <class Test>
    bool All(Test test) const {
        // True for an empty list, since no item fails the test.
        return !Any(std::not_fn(test));
    }
    /// The first item that passes, or `T()`.
    template <class Test>
    T FirstWhere(Test test) const {
        // The result is a copy. Where a found item may itself equal `T()`, only `IndexWhere` can
        // tell it from no match.
        const int index = IndexWhere(test);
        return index >= 0 ? items[index] : T();
    }
    template <class Test>
    List Where(Test test) const {
        List passed;
        std::copy_if(begin(), end(), std::back_inserter(passed.items), test);
        return passed;
    }
    List GetRange(int index, int count) const {
        CheckRange(index, count);
        return List(begin() + index, begin() + index + count);
    }

    // Taking the item by value makes it possible to add an item of this same list, as the copy
    // exists before the storage moves.
    void Add(T item) { items.push_back(std::move(item)); }
    template <class Range = List>
    void AddRange(const Range& range) {
        const Storage added(range.begin(), range.end()); // The range may be this list.
        items.insert(items.end(), added.begin(), added.end());
    }
    // The limit is one higher than for reading, so an index equal to `Count()` appends.
    void Insert(int index, T item) { items.insert(begin() + Checked(index, Count() + 1), std::move(item)); }

    /// Removes the first equal item; false when there is none.
    template <class U = T>
    bool Remove(const U& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }
    void RemoveAt(int index) { items.erase(begin() + Checked(index, Count())); }
    void RemoveRange(int index, int count) {
        CheckRange(index, count);
        items.erase(begin() + index, begin() + index + count);
    }
    template <class Test>
    int RemoveWhere(Test test) {
        // Returns how many items went; the rest keep their order.
        return static_cast<int>(std::erase_if(items, test));
    }
    T TakeFirst() { return TakeAt(0); }
    T TakeLast() { return TakeAt(Count() - 1); }
    T TakeAt(int index) {
        // The checked access throws on an empty list before anything is moved. Taking from the
        // front shifts all later items down, so it costs more the longer the list is.
        T item = std::move((*this)[index]);
        RemoveAt(index);
        return item;
    }
    void Clear() { items.clear(); }
    void Reserve(int count) { items.reserve(count); }
    void Reverse() { std::reverse(begin(), end()); }

    /// A stable merge sort that stays inside the list even when `before` is no strict order.
    template <class Order = std::less<>>
    void Sort(Order before = {}) {
        // Works from the bottom up: runs of 1, 2, 4 and so on are merged in pairs until one run
        // spans the list. For 3, 1, 2 the first pass gives 1, 3, 2 and the second 1, 2, 3. Items
        // are copied, so `T` must be copyable.
        Storage merged;
        for (int width = 1; width < Count(); width *= 2) {
            merged.clear();
            for (int start = 0; start < Count(); start += 2 * width) {
                // Both ends are cut to `Count()`. A last run without a partner gets an empty
                // second half and is copied as it is.
                const auto middle = begin() + std::min(start + width, Count());
                const auto stop = begin() + std::min(start + 2 * width, Count());
                // The right item goes first only if it is strictly before the left one, which
                // keeps equal items in order. Each step takes one item from a bounded run, so an
                // inconsistent `before` can spoil the order but not lose items or leave the list.
                std::merge(begin() + start, middle, middle, stop, std::back_inserter(merged), before);
            }
            // The old storage lands in `merged` and is reused by the next pass.
            items.swap(merged);
        }
    }
    template <class Key>
    void SortBy(Key key) {
        // The key is worked out anew for both items at each comparison, so it should be cheap and
        // give the same result each time.
        Sort([&](const T& a, const T& b) { return key(a) < key(b); });
    }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    size_t size() const { return items.size(); }

    bool operator==(const List& other) const requires std::equality_comparable<T> { return items == other.items; }

private:
    // `limit` itself is already out of range.
    static int Checked(int index, int limit) {
        if (index < 0 || index >= limit) {
            ThrowIndexOutOfRange(index, limit);
        }
        return index;
    }
    void CheckRange(int index, int count) const {
        // The index must be checked first, as the limit for the count depends on it. With 5 items,
        // index 3 allows counts 0 to 2 and index 5 allows only 0. Comparing with what is left also
        // avoids adding index and count, which could overflow.
        Checked(index, Count() + 1);
        Checked(count, Count() - index + 1);
    }

    Storage items;
};

} // namespace ostrel
