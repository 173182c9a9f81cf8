#pragma once

#include "engine/io/Crypto.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Derives the cipher of the save files from its settings. These must never change once the game has shipped:
/// every save would fail its check.
class EncryptionService : public Component, public SceneSingleton<EncryptionService> {
    OSTREL_OBJECT(EncryptionService, Component)
public:
    void Init(Bytes key, Bytes iv) { codec.emplace(std::move(key), std::move(iv)); }

    /// Throws when the settings were unusable. A copy may outlive the component, and serve any thread.
    const AesCipher& Codec() const;

    Bytes EncodeString(std::string_view text) const { return EncryptString(text, Codec()); }
    std::string DecodeString(ByteView bytes) const { return DecryptString(bytes, Codec()); }
    Bytes GetHmac(ByteView bytes) const { return Hmac(bytes, Codec()); }

    static Bytes EncryptString(std::string_view text, const AesCipher& cipher);
    static std::string DecryptString(ByteView bytes, const AesCipher& cipher);
    /// Keyed with the cipher's own key.
    static Bytes Hmac(ByteView bytes, const AesCipher& cipher);

protected:
    void OnCreate() override;
    void OnDisable() override { SetInstance(nullptr); }

private:
    std::string password;
    std::string passwordSalt;
    std::string ivPassword;
    std::string ivSalt;
    int keySize = 0;
    int ivSize = 0;

    std::optional<AesCipher> codec;
};

} // namespace ostrel
