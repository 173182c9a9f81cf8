#pragma once

#include "engine/core/List.h"

namespace ostrel {

/// A stack that can also be searched, and have an entry taken from its middle.
template <class T>
class ListStack {
public:
    int Count() const { return contentList.Count(); }
    bool IsEmpty() const { return contentList.IsEmpty(); }
    bool Contains(const T& item) const { return contentList.Contains(item); }
    /// Bottom first.
    const List<T>& ToList() const { return contentList; }

    void Push(T item) { contentList.Add(std::move(item)); }
    /// These two give `T()` when it is empty.
    T Pop() { return IsEmpty() ? T() : contentList.TakeLast(); }
    T Peek() const { return IsEmpty() ? T() : contentList.Last(); }

    /// Removes the lowest equal entry.
    void Remove(const T& item) { contentList.Remove(item); }
    void RemoveAll(const T& item) {
        contentList.RemoveWhere([&](const T& entry) { return entry == item; });
    }
    void Clear() { contentList.Clear(); }

private:
    List<T> contentList;
};

} // namespace ostrel
