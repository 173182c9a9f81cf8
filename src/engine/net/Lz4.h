#pragma once

#include "engine/io/Files.h"

/// The LZ4 block format, without a frame.
namespace ostrel::Lz4 {

/// How many bytes of `output` were filled; 0 when the block does not fit.
int Compress(ByteView input, std::span<uint8_t> output);

/// Whether the block, which need not be trusted, is sound and fills `output` exactly.
bool Decompress(ByteView block, std::span<uint8_t> output);

} // namespace ostrel::Lz4
