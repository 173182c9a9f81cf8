/*
 * Wraps the block functions of LZ4, giving them sizes as `int` and bytes as `char`.
 */
#include "engine/net/Lz4.h"

#include <lz4.h>

namespace ostrel::Lz4 {

namespace {

int Transform(int (*function)(const char*, char*, int, int), ByteView input, std::span<uint8_t> output) {
    return function(AsText(input).data(), reinterpret_cast<char*>(output.data()), static_cast<int>(input.size()),
                    static_cast<int>(output.size()));
}

} // namespace

int Compress(ByteView input, std::span<uint8_t> output) {
    return input.empty() ? 0 : Transform(LZ4_compress_default, input, output);
}

bool Decompress(ByteView block, std::span<uint8_t> output) {
    // LZ4 returns the number of bytes written, or a negative number for a malformed block, so one
    // comparison rejects both short and broken data.
    return !block.empty() && Transform(LZ4_decompress_safe, block, output) == std::ssize(output);
}

} // namespace ostrel::Lz4
