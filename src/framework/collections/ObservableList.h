/*
 * Wraps a list so that its changes can be observed. Each changing method updates the list first
 * and then reports through `OnCollectionChanged`, so handlers read the new contents. Items are
 * copied or boxed for the arguments before handlers run. Unlike the observable dictionary, it does
 * not compare old and new state to suppress an event.
 */
#pragma once

#include "framework/collections/ObservableCollection.h"

namespace ostrel {

/// A list that raises `CollectionChanged` and then "Count" after every change, also one that changed nothing.
/// A model holds it as `Ref<ObservableList<T>> items = New<ObservableList<T>>();`.
template <class T>
class ObservableList final : public ObservableCollection {
public:
    /// For reading and searching; copy it where the list may change meanwhile.
    const List<T>& Items() const { return list; }
    int Count() const override { return list.Count(); }
    const T& At(int index) const { return list[index]; }
    bool Contains(const T& item) const { return list.Contains(item); }
    int IndexOf(const T& item) const { return list.IndexOf(item); }
    List<T> GetRange(int index, int count) const { return list.GetRange(index, count); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    List<Value> Elements() const override { return BoxEach(list); }
    Value ElementAt(int index) const override { return Box(list[index]); }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        list.Insert(index, item);
        OnCollectionChanged({Change::Add, {Box(item)}});
    }
    // Takes its own copy, so the list's own `Items()` may be passed. The whole range is reported
    // in one event.
    void AddRange(List<T> items) {
        list.AddRange(items);
        OnCollectionChanged({Change::Add, BoxEach(items)});
    }
    // Raises a `Replace` even when the new item equals the old one.
    void Set(int index, T item) {
        const T replaced = std::exchange(list[index], item);
        OnCollectionChanged({Change::Replace, Box(item), Box(replaced)});
    }

    // The event is raised with the item even if the list did not hold it; only the return value
    // tells the two cases apart.
    bool Remove(T item) {
        const bool wasPresent = list.Remove(item);
        OnCollectionChanged({Change::Remove, {Box(item)}});
        return wasPresent;
    }
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count) {
        // Copied out first, because the items are no longer in the list when the event needs them.
        const List<T> removed = list.GetRange(index, count);
        list.RemoveRange(index, count);
        OnCollectionChanged({Change::Remove, BoxEach(removed)});
    }
    void Clear() {
        list.Clear();
        NotifyCollectionReset();
    }

    /// Stable; see `List::Sort`.
    template <class Order = std::less<>>
    void Sort(Order before = {}) {
        list.Sort(before);
        NotifyCollectionMove();
    }

    // Carries every item in its new order, not just those that moved. Handlers cannot learn from
    // it which places changed.
    void NotifyCollectionMove() { OnCollectionChanged({Change::Move, Elements()}); }
    void NotifyCollectionReset() { OnCollectionChanged(NotifyCollectionChangedEventArgs(Change::Reset)); }

private:
    void OnCollectionChanged(const NotifyCollectionChangedEventArgs& args) {
        // Silent while notifying is off, but "Count" is still raised below.
        RaiseCollectionChanged(args);
        NotifyPropertyChanged(CountString);
    }

    List<T> list;
};

} // namespace ostrel
