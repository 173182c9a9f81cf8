/*
 * Packs values into bytes and takes them out again at any bit offset. Writes go through
 * `SetLengthBits`, which makes room of zero bits for `WriteBits` to set, and reads go through
 * `RequireBits`, which throws before `position` has moved. Strings are built from both, with a
 * count in front.
 */
#include "engine/net/BitBuffer.h"

namespace ostrel {

namespace {

// Far enough below the limit of an `int` that adding the width of one more value to a length
// cannot overflow.
constexpr int longestBits = 1 << 30;

constexpr int countGroupBits = 7;
constexpr int mostCountGroups = 5;
constexpr uint8_t countGoesOn = 0x80;

// `count` has to stay below 64, as a wider shift is undefined; the callers here ask for 8 at most.
constexpr uint64_t LowBits(uint64_t bits, int count) {
    return bits & ((uint64_t(1) << count) - 1);
}

} // namespace

int BitBuffer::BitsIn(int64_t bytes) {
    if (bytes < 0 || bytes > longestBits / 8) {
        throw ArgumentError("The length of a message is out of range");
    }
    return static_cast<int>(8 * bytes);
}

void BitBuffer::SetLengthBits(int bits) {
    if (bits < 0 || bits > longestBits) {
        throw ArgumentError("The length of a message is out of range");
    }
    data.resize((bits + 7) / 8);
    // Cut to 12 bits, the second byte keeps its low 4. Bits left above them would mix with the
    // next write, which only sets bits and clears none.
    if (bits % 8 != 0) {
        data.back() = static_cast<uint8_t>(LowBits(data.back(), bits % 8));
    }
    lengthBits = bits;
    position = std::min(position, bits);
}

void BitBuffer::SetPosition(int bits) {
    if (bits < 0 || bits > lengthBits) {
        throw ArgumentError("The position lies outside the message");
    }
    position = bits;
}

void BitBuffer::WriteBits(uint64_t bits, int count) {
    int at = lengthBits;
    SetLengthBits(lengthBits + count);
    while (at < lengthBits) {
        const int taken = std::min(8 - at % 8, lengthBits - at);
        // Writing 0xAB at bit 5 puts its low 3 bits into this byte as 0x60, and the remaining 0x15
        // at the bottom of the next.
        data[at / 8] |= static_cast<uint8_t>(LowBits(bits, taken) << at % 8);
        bits >>= taken;
        at += taken;
    }
}

uint64_t BitBuffer::ReadBits(int count) {
    RequireBits(count);
    uint64_t bits = 0;
    for (int filled = 0; filled < count;) {
        const int taken = std::min(8 - position % 8, count - filled);
        bits |= LowBits(data[position / 8] >> position % 8, taken) << filled;
        filled += taken;
        position += taken;
    }
    return bits;
}

void BitBuffer::WriteBytes(ByteView bytes) {
    if (lengthBits % 8 != 0) {
        for (const uint8_t byte : bytes) {
            Write(byte);
        }
        return;
    }
    const int start = LengthBytes();
    SetLengthBits(BitsIn(start + std::ssize(bytes)));
    std::ranges::copy(bytes, data.begin() + start);
}

Bytes BitBuffer::ReadBytes(int count) {
    // Checked before the allocation, so a negative or excessive count throws without claiming
    // memory.
    RequireBits(int64_t(8) * count);
    Bytes bytes(count);
    for (uint8_t& byte : bytes) {
        byte = Read<uint8_t>();
    }
    return bytes;
}

void BitBuffer::WriteString(std::string_view text) {
    size_t count = text.size();
    // The low seven bits go first: 300 becomes 0xAC, 0x02, which `ReadCount` puts together as 44 +
    // (2 << 7).
    for (; count >= countGoesOn; count >>= countGroupBits) {
        Write(static_cast<uint8_t>(count | countGoesOn));
    }
    Write(static_cast<uint8_t>(count));
    WriteBytes(AsBytes(text));
}

OptionalString BitBuffer::ReadString() {
    const int64_t count = ReadCount();
    // Compared in 64 bits, since eight times a 32-bit count does not fit in an `int`.
    if (8 * count > RemainingBits()) {
        position = lengthBits;
        return std::nullopt;
    }
    return std::string(AsText(ReadBytes(static_cast<int>(count))));
}

uint32_t BitBuffer::ReadCount() {
    uint64_t count = 0;
    for (int group = 0; RemainingBits() >= 8; ++group) {
        const uint8_t byte = Read<uint8_t>();
        const bool goesOn = byte & countGoesOn;
        count |= LowBits(byte, countGroupBits) << group * countGroupBits;
        // Five groups carry 35 bits, so the fifth may overflow 32; the 64-bit `count` lets that be
        // seen.
        if (count > UINT32_MAX || (goesOn && group + 1 == mostCountGroups)) {
            throw ArgumentError("The length of a string is malformed");
        }
        if (!goesOn) {
            break;
        }
    }
    return static_cast<uint32_t>(count);
}

void BitBuffer::RequireBits(int64_t count) const {
    if (count < 0 || count > RemainingBits()) {
        throw ArgumentError("Read past the end of a message");
    }
}

} // namespace ostrel
