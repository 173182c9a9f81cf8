#pragma once

#include "engine/io/Files.h"

/// Enciphers a text or bytes under a key of any length but zero. The result holds the plain length, the data and
/// zeros up to a multiple of eight bytes. There is no integrity check.
namespace ostrel::XTEA {

Bytes Encrypt(ByteView data, ByteView key);
Bytes Encrypt(std::string_view data, std::string_view key);

/// Throw `ArgumentError` when the data cannot be what `Encrypt` made.
Bytes Decrypt(ByteView data, ByteView key);
std::string Decrypt(ByteView data, std::string_view key);

constexpr size_t NextMultipleOf8(size_t length) {
    return (length + 7) / 8 * 8;
}

} // namespace ostrel::XTEA
