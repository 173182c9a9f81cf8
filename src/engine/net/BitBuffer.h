#pragma once

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

#include <bit>
#include <concepts>

namespace ostrel {

/// The body of a network message or a delta: values packed lowest bit first, with nothing between them.
/// Writes append, and reads advance a position of their own. Reading more than remains throws `ArgumentError`.
class BitBuffer {
public:
    BitBuffer() = default;
    explicit BitBuffer(ByteView bytes) { WriteBytes(bytes); }

    int LengthBits() const { return lengthBits; }
    /// Cuts the buffer short or fills it up with zeros.
    void SetLengthBits(int bits);
    int LengthBytes() const { return static_cast<int>(data.size()); }
    void SetLengthBytes(int bytes) { SetLengthBits(BitsIn(bytes)); }

    /// In bits.
    int Position() const { return position; }
    void SetPosition(int bits);
    int PositionInBytes() const { return position / 8; }
    int RemainingBits() const { return lengthBits - position; }

    /// The unused bits of the last byte are zero.
    ByteView Data() const { return data; }
    /// For changing in place; without a last byte that is only partly used.
    std::span<uint8_t> WholeBytes() { return std::span(data).first(lengthBits / 8); }

    /// A boolean takes one bit, and any other number its own width.
    template <std::integral T>
    void Write(T value) {
        WriteBits(static_cast<uint64_t>(value), widthOf<T>);
    }
    void Write(float value) { Write(std::bit_cast<uint32_t>(value)); }
    /// The bytes alone, without a count.
    void WriteBytes(ByteView bytes);
    /// A count of seven bits a byte, then the text.
    void WriteString(std::string_view text);

    template <std::integral T>
    T Read() {
        return static_cast<T>(ReadBits(widthOf<T>));
    }
    template <std::same_as<float> T>
    T Read() {
        return std::bit_cast<float>(Read<uint32_t>());
    }
    Bytes ReadBytes(int count);
    /// None when the text is cut off; the position is then at the end.
    OptionalString ReadString();

private:
    template <class T>
    static constexpr int widthOf = std::same_as<T, bool> ? 1 : 8 * sizeof(T);

    static int BitsIn(int64_t bytes);

    void WriteBits(uint64_t bits, int count);
    uint64_t ReadBits(int count);
    uint32_t ReadCount();
    void RequireBits(int64_t count) const;

    Bytes data;
    int lengthBits = 0;
    int position = 0;
};

} // namespace ostrel
