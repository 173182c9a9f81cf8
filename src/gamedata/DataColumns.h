#pragma once

#include "engine/core/List.h"
#include "engine/core/reflection/Macros.h"

#include <cstdint>
#include <optional>

// A column is a field of a table whose value depends on a number: the seconds of the n-th cleaning, the template
// at level n. Outside its rows a column reads its default. A column of numbers that has none throws there;
// a column of texts, lists or columns reads as empty.

namespace ostrel {

template <class Column, class T>
concept IDataColumn = requires(const Column& column, int64_t row) {
    { column.GetValue(row) } -> std::convertible_to<T>;
};

namespace columns {

[[noreturn]] void ThrowNoValue(int64_t row);

template <class T>
const T& DefaultAt(const T& defaultValue, int64_t) {
    return defaultValue;
}

template <class T>
const T& DefaultAt(const std::optional<T>& defaultValue, int64_t row) {
    if (!defaultValue) {
        ThrowNoValue(row);
    }
    return *defaultValue;
}

/// The first entry that has the row, both ends included, or null.
template <class Entry>
const Entry* Covering(const List<Entry>& entries, int64_t row) {
    const int index =
        entries.IndexWhere([=](const Entry& entry) { return entry.rowStart <= row && row <= entry.rowEnd; });
    return index >= 0 ? &entries[index] : nullptr;
}

template <class T>
struct RangeEntry {
    int rowStart = 0;
    int rowEnd = 0;
    T value{};
    OSTREL_STRUCT(rowStart, rowEnd, value)
};

template <class T, class Default>
struct RangeColumn {
    Default defaultValue{};
    List<RangeEntry<T>> entryList;
    OSTREL_STRUCT(defaultValue, entryList)

    const T& GetValue(int64_t row) const {
        const RangeEntry<T>* entry = Covering(entryList, row);
        return entry ? entry->value : DefaultAt(defaultValue, row);
    }
};

template <class T, class Default>
struct ListColumn {
    Default defaultValue{};
    int rowStart = 0;
    List<T> valueList;
    OSTREL_STRUCT(defaultValue, rowStart, valueList)

    /// Only the low 32 bits of `row` count.
    const T& GetValue(int64_t row) const {
        const int index = static_cast<int>(int64_t{static_cast<int>(row)} - rowStart);
        return valueList.HasIndex(index) ? valueList[index] : DefaultAt(defaultValue, row);
    }
};

} // namespace columns

/// One value for each run of rows.
template <class T>
using DataColumn = columns::RangeColumn<T, std::optional<T>>;
template <class T>
using ObjectDataColumn = columns::RangeColumn<T, T>;

/// One value for each row from `rowStart` on.
template <class T>
using ListDataColumn = columns::ListColumn<T, std::optional<T>>;
template <class T>
using ObjectListDataColumn = columns::ListColumn<T, T>;

/// Values that rise or fall evenly along each run of rows.
template <class T>
struct LerpDataColumn {
    struct Entry {
        int rowStart = 0;
        int rowEnd = 0;
        T startValue{};
        T endValue{};
        OSTREL_STRUCT(rowStart, rowEnd, startValue, endValue)
    };

    std::optional<T> defaultValue;
    List<Entry> entryList;
    OSTREL_STRUCT(defaultValue, entryList)

    T GetValue(int64_t row) const;
    /// For integers, halves go to the even neighbour.
    static T GetInterpolatedValue(T from, T to, float t);
};

using IntDataColumn = LerpDataColumn<int>;
using FloatDataColumn = LerpDataColumn<float>;

/// A price that rises in steps with the number already bought. An entry prices the rows after `rowStart` up to and
/// including `rowEnd`, and the last price holds for ever. In both questions `row` is how many have been bought.
struct GradientDataColumn {
    using Entry = columns::RangeEntry<int>;

    int defaultValue = 0;
    List<Entry> entryList;
    OSTREL_STRUCT(defaultValue, entryList)

    /// What the next `count` cost together, at most the largest `int`.
    int GetValue(int64_t row, int64_t count) const;
    /// How many more `budget` pays for. No more than the largest `int` of it is spent.
    int CalculateRowIndex(int64_t row, int64_t budget) const;
};

} // namespace ostrel
