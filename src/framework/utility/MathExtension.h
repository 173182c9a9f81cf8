#pragma once

#include <cstdint>

namespace ostrel::MathExtension {

/// n for 2 to the power of n, otherwise -1.
int Get2Pow(int num);

/// From the smaller up to but not including the larger.
int64_t NextLong(int64_t a, int64_t b);

/// An ID that `filter` does not contain.
template <class Filter>
int64_t GetRandomInstanceID(const Filter& filter) {
    int64_t id = 0;
    do {
        id = NextLong(0, INT64_MAX);
    } while (filter.Contains(id));
    return id;
}

inline int64_t GetRandomInstanceID() {
    return NextLong(0, INT64_MAX);
}

} // namespace ostrel::MathExtension
