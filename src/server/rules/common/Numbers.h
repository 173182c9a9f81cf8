#pragma once

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <limits>

// The arithmetic that several rules share, and the text in which a record lists IDs.

namespace ostrel {

/// A balance stops at the largest number rather than turning negative. `gain` is not negative.
template <class T>
T AddCapped(T balance, std::type_identity_t<T> gain) {
    constexpr T most = std::numeric_limits<T>::max();
    return balance > most - gain ? most : balance + gain;
}

/// From the lower of the two up to but not including the higher.
int64_t NextLong(Random& random, int64_t a, int64_t b);

/// The index of the first item at which the running weight reaches a random share of the whole; -1 when none does.
template <class Item, class WeightOf>
int DrawWeighted(Random& random, const List<Item>& items, WeightOf weightOf) {
    float total = 0;
    for (const Item& item : items) {
        total += std::invoke(weightOf, item);
    }
    const double threshold = random.NextDouble() * total;
    float running = 0;
    return items.IndexWhere([&](const Item& item) { return (running += std::invoke(weightOf, item)) >= threshold; });
}

/// These three write and read "5_17_2". A piece that is no number is skipped with a warning.
std::string AppendLong(int64_t value, const std::string& text);
std::string CombineLong(const List<int64_t>& values);
List<int64_t> SplitLong(std::string_view text);

} // namespace ostrel
