#pragma once

#include "engine/core/Random.h"
#include "engine/io/Files.h"

namespace ostrel {

/// A copy that has taken one to three blows: a cut, or a byte added, lost or altered.
inline Bytes DamagedBytes(ByteView sound, Random& random) {
    Bytes bytes(sound.begin(), sound.end());
    for (int blows = random.Range(1, 4); blows > 0 && !bytes.empty(); --blows) {
        const auto place = bytes.begin() + random.Range(0, static_cast<int>(bytes.size()));
        const auto noise = static_cast<uint8_t>(random.NextBits());
        switch (random.Range(0, 6)) {
        case 0:
            bytes.erase(place, bytes.end());
            break;
        case 1:
            bytes.insert(place, noise);
            break;
        case 2:
            bytes.erase(place);
            break;
        case 3:
            *place = noise % 2 ? 0xFF : 0;
            break;
        case 4:
            *place = noise;
            break;
        default:
            *place ^= 1 << noise % 8;
        }
    }
    return bytes;
}

} // namespace ostrel
