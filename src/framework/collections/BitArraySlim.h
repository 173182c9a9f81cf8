/*
 * Keeps flags as bits, in one inline word for short arrays and in a vector of words for longer
 * ones. The length is fixed on construction, so the choice of storage never changes.
 */
#pragma once

#include "engine/core/Errors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ostrel {

/// A fixed number of flags, which allocates nothing for up to 32 of them.
class BitArraySlim {
public:
    explicit BitArraySlim(int length) : length(length) {
        if (length <= 0) {
            throw ArgumentError("length is out of range");
        }
        // 32 flags still fit `data`; 33 need (33 - 1) / 32 + 1 = 2 words.
        if (length > wordBits) {
            dataArray.resize((length - 1) / wordBits + 1);
        }
    }

    int Length() const { return length; }
    bool UseDataArray() const { return !dataArray.empty(); }

    bool Get(int index) const {
        const uint32_t mask = MaskOf(index);
        return ((UseDataArray() ? dataArray[index / wordBits] : data) & mask) != 0;
    }

    void Set(int index, bool value) {
        const uint32_t mask = MaskOf(index);
        uint32_t& word = UseDataArray() ? dataArray[index / wordBits] : data;
        word = value ? word | mask : word & ~mask;
    }

    void SetAll(bool value) {
        // Also sets the bits beyond `length`, which `MaskOf` keeps out of reach.
        data = value ? UINT32_MAX : 0;
        std::ranges::fill(dataArray, data);
    }

private:
    static constexpr int wordBits = 32;

    uint32_t MaskOf(int index) const {
        if (index < 0 || index >= length) {
            ThrowIndexOutOfRange(index, length);
        }
        // Index 37 gives bit 5, and the callers take word 37 / 32 = 1.
        return 1u << index % wordBits;
    }

    std::vector<uint32_t> dataArray;
    uint32_t data = 0;
    int length;
};

} // namespace ostrel
