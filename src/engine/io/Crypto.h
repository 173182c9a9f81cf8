#pragma once

#include "engine/io/Files.h"

#include <array>

// Digests and ciphers. They keep no state, so any thread may call them.

namespace ostrel {

Bytes Md5(ByteView data);

/// Two lower-case digits a byte.
std::string ToHex(ByteView data);

/// The standard XTEA block function, 32 cycles. How bytes become words is the caller's format.
using XteaKey = std::array<uint32_t, 4>;
using XteaBlock = std::array<uint32_t, 2>;
XteaBlock XteaEncipher(XteaBlock block, const XteaKey& key);
XteaBlock XteaDecipher(XteaBlock block, const XteaKey& key);

} // namespace ostrel
