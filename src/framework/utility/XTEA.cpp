#include "framework/utility/XTEA.h"

#include "engine/core/Errors.h"
#include "engine/io/Crypto.h"

#include <bit>
#include <cstring>

namespace ostrel::XTEA {

namespace {

static_assert(std::endian::native == std::endian::little, "Words are copied to and from bytes as they lie in memory");

constexpr size_t prefixSize = sizeof(int32_t);
constexpr size_t foldMultiplier = 31;
constexpr size_t fillMultiplier = 167;

XteaKey CreateKey(ByteView key) {
    if (key.empty()) {
        throw ArgumentError("key is empty");
    }
    std::array<uint8_t, sizeof(XteaKey)> folded{};
    for (size_t i = 0; i < key.size(); ++i) {
        uint8_t& place = folded[i % folded.size()];
        place = static_cast<uint8_t>(key[i] ^ place * foldMultiplier);
    }
    for (size_t i = key.size(); i < folded.size(); ++i) {
        folded[i] = static_cast<uint8_t>(key[i % key.size()] ^ i * fillMultiplier);
    }
    return std::bit_cast<XteaKey>(folded);
}

void Transform(Bytes& data, ByteView key, XteaBlock (*cipher)(XteaBlock, const XteaKey&)) {
    const XteaKey words = CreateKey(key);
    for (size_t offset = 0; offset < data.size(); offset += sizeof(XteaBlock)) {
        XteaBlock block;
        std::memcpy(&block, &data[offset], sizeof(block));
        block = cipher(block, words);
        std::memcpy(&data[offset], &block, sizeof(block));
    }
}

} // namespace

Bytes Encrypt(ByteView data, ByteView key) {
    Bytes result(NextMultipleOf8(data.size() + prefixSize));
    const auto length = static_cast<int32_t>(data.size());
    std::memcpy(result.data(), &length, prefixSize);
    std::copy(data.begin(), data.end(), result.begin() + prefixSize);
    Transform(result, key, XteaEncipher);
    return result;
}

Bytes Encrypt(std::string_view data, std::string_view key) {
    return Encrypt(AsBytes(data), AsBytes(key));
}

Bytes Decrypt(ByteView data, ByteView key) {
    if (data.size() % sizeof(XteaBlock) != 0) {
        throw ArgumentError("Encrypted data length must be a multiple of 8 bytes.");
    }
    Bytes plain(data.begin(), data.end());
    Transform(plain, key, XteaDecipher);

    int32_t length = -1;
    if (!plain.empty()) {
        std::memcpy(&length, plain.data(), prefixSize);
    }
    if (length < 0 || static_cast<size_t>(length) > plain.size() - prefixSize) {
        throw ArgumentError("Invalid encrypted data");
    }
    return Bytes(plain.begin() + prefixSize, plain.begin() + prefixSize + length);
}

std::string Decrypt(ByteView data, std::string_view key) {
    return std::string(AsText(Decrypt(data, AsBytes(key))));
}

} // namespace ostrel::XTEA
