#include "engine/io/Crypto.h"

#include "engine/core/Errors.h"
#include "engine/core/NumberFormat.h"

#include <openssl/evp.h>

namespace ostrel {

namespace {

constexpr uint32_t xteaRounds = 32;
constexpr uint32_t xteaDelta = 0x9E3779B9;

uint32_t XteaMix(uint32_t half) {
    return (half << 4 ^ half >> 5) + half;
}

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
    Bytes digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr)) {
        throw Exception("The digest failed");
    }
    return digest;
}

} // namespace

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

std::string ToHex(ByteView data) {
    std::string digits;
    for (const uint64_t byte : data) {
        digits += FormatNumber(byte, "x2");
    }
    return digits;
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
    for (uint32_t round = 0, sum = xteaDelta * xteaRounds; round < xteaRounds; ++round) {
        second -= XteaMix(first) ^ (sum + key[sum >> 11 & 3]);
        sum -= xteaDelta;
        first -= XteaMix(second) ^ (sum + key[sum & 3]);
    }
    return block;
}

} // namespace ostrel
