#pragma once

#include "engine/core/Application.h"
#include "engine/io/Crypto.h"
#include "engine/net/BitBuffer.h"

namespace ostrel {

class UdpClient;

OSTREL_ENUM_OF(ControlFlag, uint8_t, None = 0, Compression = 1, Encryption = 2);
OSTREL_FLAGS(ControlFlag)

/// Turns a written message into its wire form and back, in place. From the inside out that form is:
///
///     compressed, where that is shorter:  16-bit length, LZ4 block
///     enciphered:                         XTEA blocks, 32-bit length in bits
///     always:                             one byte of `ControlFlag`
///
/// The cipher hides a message from a casual look. It does not prove who sent it or that it is whole.
class MessageCodec {
public:
    struct Settings : Service<Settings> {
        /// The same at both ends of the link. It is never logged.
        std::string PublicKey;
    };

    static constexpr int DataBufferSize = 4096;
    static constexpr bool EnableCompression = true;
    static constexpr bool EnableEncryption = true;

    explicit MessageCodec(Ref<UdpClient> netPeer);

    void SetEncryptionKey(std::string_view key);

    void EncodeMessage(BitBuffer& message);
    /// The message need not be trusted: one that is malformed throws `ArgumentError`.
    void DecodeMessage(BitBuffer& message);

    ControlFlag EncodedFlag() const { return encodedFlag; }
    ControlFlag DecodedFlag() const { return decodedFlag; }

private:
    void CompressMessage(BitBuffer& message);
    void EncryptMessage(BitBuffer& message);
    void WriteControlFlag(BitBuffer& message) const;

    void ReadControlFlag(BitBuffer& message);
    void DecryptMessage(BitBuffer& message);
    void DecompressMessage(BitBuffer& message);

    static void EnsureBufferSize(Bytes& buffer, int size);

    Ref<UdpClient> netPeer;
    XteaKey encryption{};
    Bytes compressedBuffer;
    Bytes decompressedBuffer;
    ControlFlag encodedFlag = ControlFlag::None;
    ControlFlag decodedFlag = ControlFlag::None;
};

} // namespace ostrel
