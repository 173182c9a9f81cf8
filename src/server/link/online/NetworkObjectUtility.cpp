/*
 * Draws random keys until one is free, within a fixed number of tries.
 */
#include "server/link/online/NetworkObjectUtility.h"

#include "server/state/Utility.h"

namespace ostrel::NetworkObjectUtility {

int GenerateKey(const OrderedSet<int>& used, const OrderedSet<int>& other) {
    for (int i = 0; i < UniqueKeyMaxIterationCount; ++i) {
        // The mask clears the sign bit: -1 becomes 2147483647, while INT32_MIN becomes 0 and is
        // drawn again.
        const int key = Utility::GenerateRandomInt32() & INT32_MAX;
        if (key != 0 && !used.Contains(key) && !other.Contains(key)) {
            return key;
        }
    }
    throw Exception("Key generation failed");
}

} // namespace ostrel::NetworkObjectUtility
