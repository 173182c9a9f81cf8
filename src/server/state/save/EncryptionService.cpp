/*
 * Derives a key and an IV from two separate password and salt pairs when the component is created,
 * and keeps them as one cipher. The static functions work with whichever cipher they are given and
 * touch no component.
 */
#include "server/state/save/EncryptionService.h"

#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

constexpr int derivationRounds = 1000;
constexpr size_t shortestSalt = 8;

Bytes Derive(std::string_view password, std::string_view salt, int size) {
    if (salt.size() < shortestSalt) {
        throw ArgumentError(Format("A salt must have at least {0} bytes", shortestSalt));
    }
    // Rounds and size both shape the result, so another value for either gives a key that opens no
    // existing save.
    return DeriveKey(password, salt, derivationRounds, size);
}

} // namespace

OSTREL_REFLECT(EncryptionService) {
    OSTREL_FIELDS(password, passwordSalt, ivPassword, ivSalt, keySize, ivSize);
}

void EncryptionService::OnCreate() {
    // The instance is set before `Init`, so when a short salt throws here, `Codec` still finds no
    // cipher and throws as well.
    SetInstance(this);
    Init(Derive(password, passwordSalt, keySize), Derive(ivPassword, ivSalt, ivSize));
}

const AesCipher& EncryptionService::Codec() const {
    if (!codec) {
        throw InvalidOperationError("The save cipher has not been set up");
    }
    return *codec;
}

Bytes EncryptionService::EncryptString(std::string_view text, const AesCipher& cipher) {
    return cipher.Encipher(AsBytes(text));
}

std::string EncryptionService::DecryptString(ByteView bytes, const AesCipher& cipher) {
    return std::string(AsText(cipher.Decipher(bytes)));
}

Bytes EncryptionService::Hmac(ByteView bytes, const AesCipher& cipher) {
    return HmacSha1(cipher.Key(), bytes);
}

} // namespace ostrel
