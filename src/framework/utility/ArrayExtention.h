#pragma once

#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"

/// Picks from lists and compares them. An empty list gives `T()`; draws come from the application's generator.
namespace ostrel::ArrayExtention {

template <class T>
T FirstObject(const List<T>& list) {
    return list.IsEmpty() ? T() : list.First();
}

template <class T>
T LastObject(const List<T>& list) {
    return list.IsEmpty() ? T() : list.Last();
}

template <class T>
T RandomObject(const List<T>& list) {
    return list.IsEmpty() ? T() : list[App().Rng().Range(0, list.Count())];
}

/// An element outside `filter`; any element when there is no such one.
template <class T, class Filter>
T GetRandomFilterValue(const List<T>& list, const Filter& filter) {
    const List<T> allowed = list.Where([&](const T& element) { return !filter.Contains(element); });
    return RandomObject(allowed.IsEmpty() ? list : allowed);
}

/// In the order drawn. None when the list is empty, or too short to draw from without repeats.
template <class T>
std::optional<List<T>> RandomListObject(List<T> pool, int count, bool repeatRandom) {
    if (pool.IsEmpty() || (!repeatRandom && count > pool.Count())) {
        return std::nullopt;
    }
    List<T> drawn;
    while (drawn.Count() < count) {
        const int index = App().Rng().Range(0, pool.Count());
        drawn.Add(repeatRandom ? pool[index] : pool.TakeAt(index));
    }
    return drawn;
}

template <class K, class V>
K RandomObjectKey(const Dictionary<K, V>& dictionary) {
    return RandomObject(dictionary.Keys());
}

template <class K, class V>
std::optional<List<K>> RandomObjectKey(const Dictionary<K, V>& dictionary, int count, bool repeatRandom) {
    return RandomListObject(dictionary.Keys(), count, repeatRandom);
}

/// What only the first list has, then what only the second has.
template <class T>
List<T> Diff(const List<T>& first, const List<T>& second) {
    List<T> difference = first.Where([&](const T& element) { return !second.Contains(element); });
    difference.AddRange(second.Where([&](const T& element) { return !first.Contains(element); }));
    return difference;
}

/// A destroyed object is in no list.
template <class T>
bool ArrayContains(const List<Weak<T>>& array, const Weak<T>& value) {
    return value && array.Contains(value);
}

/// Places where the first list holds no living object are not compared.
template <class T>
bool ArrayEqual(const List<Weak<T>>& first, const List<Weak<T>>& second) {
    return std::ranges::equal(first, second, [](const Weak<T>& a, const Weak<T>& b) { return !a || a == b; });
}

/// Replaces an array of the wrong length by a blank one of the right length.
template <class T>
List<T>& EnsureLength(List<T>& array, int desiredLength, bool ensureAtLeast) {
    if (ensureAtLeast ? array.Count() < desiredLength : array.Count() != desiredLength) {
        array = List<T>::Filled(desiredLength);
    }
    return array;
}

} // namespace ostrel::ArrayExtention
