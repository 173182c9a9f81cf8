#pragma once

#include "engine/io/Files.h"

#include <array>

// Digests and ciphers. They keep no state, so any thread may call them.

namespace ostrel {

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);

/// Two lower-case digits a byte.
std::string ToHex(ByteView data);
/// Throws `FormatError` for a text that is not Base64.
Bytes FromBase64(std::string_view text);

/// The standard XTEA block function, 32 cycles. How bytes become words is the caller's format.
using XteaKey = std::array<uint32_t, 4>;
using XteaBlock = std::array<uint32_t, 2>;
XteaBlock XteaEncipher(XteaBlock block, const XteaKey& key);
XteaBlock XteaDecipher(XteaBlock block, const XteaKey& key);

/// AES in CBC mode with PKCS#7 padding. A key has 16, 24 or 32 bytes and an IV 16; anything else, and data that
/// does not decipher, throws `ArgumentError`.
class AesCipher {
public:
    AesCipher(Bytes key, Bytes iv);

    const Bytes& Key() const { return key; }
    Bytes Encipher(ByteView plain) const { return Run(plain, true); }
    Bytes Decipher(ByteView enciphered) const { return Run(enciphered, false); }

private:
    Bytes Run(ByteView input, bool encipher) const;

    Bytes key;
    Bytes iv;
};

constexpr size_t HmacSha1Size = 20;
Bytes HmacSha1(ByteView key, ByteView data);

/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(std::string_view password, std::string_view salt, int iterations, int size);

/// From the system's generator, fit for secrets.
Bytes SecureRandomBytes(int count);

} // namespace ostrel
