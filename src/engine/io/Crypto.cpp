/*
 * Wraps OpenSSL's digests, AES, key derivation and random generator in functions that return byte
 * vectors, and works out the XTEA block function by hand. A failure that OpenSSL reports becomes
 * an exception, so no half-filled buffer is returned. `AesCipher` checks the key and IV sizes
 * once, in its constructor, so that both directions can share `Run` and pick the cipher by key
 * size without another check.
 */
#include "engine/io/Crypto.h"

#include "engine/core/Errors.h"
#include "engine/core/NumberFormat.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace ostrel {

namespace {

constexpr size_t aesBlockSize = 16;
constexpr uint32_t xteaRounds = 32;
constexpr uint32_t xteaDelta = 0x9E3779B9;

uint32_t XteaMix(uint32_t half) {
    return (half << 4 ^ half >> 5) + half;
}

// OpenSSL writes as many bytes as the algorithm's size, 16 for MD5 and 20 for SHA-1, so the buffer
// takes its size from there.
Bytes Digest(const EVP_MD* algorithm, ByteView data) {
    Bytes digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr)) {
        throw Exception("The digest failed");
    }
    return digest;
}

// Null for any other size, which the constructor of `AesCipher` uses as its check.
const EVP_CIPHER* AesFor(size_t keySize) {
    switch (keySize) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

} // namespace

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha1(ByteView data) {
    return Digest(EVP_sha1(), data);
}

std::string ToHex(ByteView data) {
    std::string digits;
    for (const uint64_t byte : data) {
        digits += FormatNumber(byte, "x2");
    }
    return digits;
}

Bytes FromBase64(std::string_view text) {
    Bytes bytes(text.size());
    const int count = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder counts padding as zero bytes: "TWE=" gives 3, and taking off 1 leaves the two
    // bytes of "Ma". Bad text gives -1, which is below even a padding of 0.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (count < padding) {
        throw FormatError("The text is not Base64");
    }
    bytes.resize(count - padding);
    return bytes;
}

XteaBlock XteaEncipher(XteaBlock block, const XteaKey& key) {
    auto& [first, second] = block;
    for (uint32_t round = 0, sum = 0; round < xteaRounds; ++round) {
        first += XteaMix(second) ^ (sum + key[sum & 3]);
        sum += xteaDelta;
        second += XteaMix(first) ^ (sum + key[sum >> 11 & 3]);
    }
    return block;
}

XteaBlock XteaDecipher(XteaBlock block, const XteaKey& key) {
    auto& [first, second] = block;
    // Undoes the steps of `XteaEncipher` last one first, so the sum starts where enciphering left
    // it: 32 times the delta, which wraps to 0xC6EF3720.
    for (uint32_t round = 0, sum = xteaDelta * xteaRounds; round < xteaRounds; ++round) {
        second -= XteaMix(first) ^ (sum + key[sum >> 11 & 3]);
        sum -= xteaDelta;
        first -= XteaMix(second) ^ (sum + key[sum & 3]);
    }
    return block;
}

AesCipher::AesCipher(Bytes givenKey, Bytes givenIv) : key(std::move(givenKey)), iv(std::move(givenIv)) {
    if (!AesFor(key.size()) || iv.size() != aesBlockSize) {
        throw ArgumentError("AES takes a key of 16, 24 or 32 bytes and an IV of 16");
    }
}

Bytes AesCipher::Run(ByteView input, bool encipher) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 15 bytes become 16, and 16 become 32.
    Bytes output(input.size() + aesBlockSize);
    int body = 0;
    int tail = 0;
    // OpenSSL takes lengths as int, so the size is tested before a call narrows it. The final step
    // writes behind the body, and fails when deciphering finds wrong padding.
    const bool done = context && std::in_range<int>(output.size()) &&
                      EVP_CipherInit_ex(context.get(), AesFor(key.size()), nullptr, key.data(), iv.data(), encipher) &&
                      EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), input.size()) &&
                      EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
    if (!done) {
        throw ArgumentError(encipher ? "The data cannot be enciphered" : "The data cannot be deciphered");
    }
    output.resize(body + tail);
    return output;
}

Bytes HmacSha1(ByteView key, ByteView data) {
    Bytes code(HmacSha1Size);
    if (!HMAC(EVP_sha1(), key.data(), key.size(), data.data(), data.size(), code.data(), nullptr)) {
        throw Exception("The keyed digest failed");
    }
    return code;
}

Bytes DeriveKey(std::string_view password, std::string_view salt, int iterations, int size) {
    // A negative size would turn into a huge unsigned one, so it is raised to 0.
    Bytes key(std::max(size, 0));
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), password.size(), AsBytes(salt).data(), salt.size(), iterations,
                                key.size(), key.data())) {
        throw ArgumentError("The key cannot be derived");
    }
    return key;
}

Bytes SecureRandomBytes(int count) {
    Bytes bytes(count);
    // Failure may be 0 or -1, so the result is compared with 1.
    if (RAND_bytes(bytes.data(), count) != 1) {
        throw Exception("The system has no random numbers to give");
    }
    return bytes;
}

} // namespace ostrel
