/*
 * Encoding runs from the inside out: compress, encipher, then append the flags that say which of
 * the two was done. Decoding takes the trailers off the end in the opposite order and undoes only
 * the steps that the flags name. Each codec keeps its own key, scratch buffers and last flags, so
 * it handles one message at a time.
 */
#include "server/link/network/MessageCodec.h"

#include "engine/net/Lz4.h"

namespace ostrel {

namespace {

constexpr int blockBytes = 8;
constexpr int lengthHeaderBytes = sizeof(uint16_t);

/// Applies the cipher to each block, whose two words are big-endian.
void TransformBlocks(std::span<uint8_t> bytes, XteaBlock (*cipher)(XteaBlock, const XteaKey&), const XteaKey& key) {
    // The length must be a multiple of 8, or the last block would run past the end.
    // `EncryptMessage` pads to that and `DecryptMessage` checks it.
    for (; !bytes.empty(); bytes = bytes.subspan(blockBytes)) {
        XteaBlock block{};
        for (int i = 0; i < blockBytes; ++i) {
            block[i / 4] = block[i / 4] << 8 | bytes[i];
        }
        block = cipher(block, key);
        for (int i = 0; i < blockBytes; ++i) {
            // For i = 5 this is word 1 shifted right by 16, its second-highest byte.
            bytes[i] = static_cast<uint8_t>(block[i / 4] >> (24 - 8 * (i % 4)));
        }
    }
}

/// Cuts a number off the end of a message.
template <class T>
T TakeTrailer(BitBuffer& message) {
    // With 20 bytes left and a 32-bit trailer, `start` is 16: the number is read from there and
    // the message then ends there. The read position is put back afterwards.
    const int start = message.LengthBits() / 8 - static_cast<int>(sizeof(T));
    if (start < 0) {
        throw ArgumentError("The message is too short");
    }
    const int position = message.Position();
    message.SetPosition(8 * start);
    const T trailer = message.Read<T>();
    message.SetPosition(position);
    message.SetLengthBytes(start);
    return trailer;
}

} // namespace

// The key is copied now; a later change of the setting does not reach this codec.
MessageCodec::MessageCodec(Ref<UdpClient> netPeer) : netPeer(std::move(netPeer)) {
    SetEncryptionKey(Settings::Instance().PublicKey);
}

void MessageCodec::SetEncryptionKey(std::string_view key) {
    // SHA-1 turns a key of whatever length into 20 bytes, of which the four words of the cipher
    // key use the first 16.
    BitBuffer digest(Sha1(AsBytes(key)));
    for (uint32_t& word : encryption) {
        word = digest.Read<uint32_t>();
    }
}

void MessageCodec::EncodeMessage(BitBuffer& message) {
    encodedFlag = ControlFlag::None;
    // Compression has to come first, as enciphered bytes hardly compress.
    if (EnableCompression) {
        CompressMessage(message);
    }
    if (EnableEncryption) {
        EncryptMessage(message);
    }
    WriteControlFlag(message);
}

void MessageCodec::CompressMessage(BitBuffer& message) {
    const int length = message.LengthBytes();
    // The length header has 16 bits, so a message above 65535 bytes goes out uncompressed.
    if (length > UINT16_MAX) {
        return;
    }
    EnsureBufferSize(compressedBuffer, length);
    const int compressed = Lz4::Compress(message.Data(), compressedBuffer);
    // The header counts too: for 100 bytes, a block of 97 is used (99 in all), while one of 98
    // saves nothing and the message stays as it was.
    if (compressed > 0 && compressed + lengthHeaderBytes < length) {
        message.SetLengthBits(0);
        message.Write(static_cast<uint16_t>(length));
        message.WriteBytes(ByteView(compressedBuffer).first(compressed));
        encodedFlag |= ControlFlag::Compression;
    }
}

void MessageCodec::EncryptMessage(BitBuffer& message) {
    // Taken before the padding, so that the receiver can cut it off again. A message of 13 bytes
    // stores 104 here, is padded to 16, and leaves as 21 bytes with the length and the flags.
    const auto lengthBits = static_cast<uint32_t>(message.LengthBits());
    message.SetLengthBytes((message.LengthBytes() + blockBytes - 1) / blockBytes * blockBytes);
    TransformBlocks(message.WholeBytes(), XteaEncipher, encryption);
    message.Write(lengthBits);
    encodedFlag |= ControlFlag::Encryption;
}

void MessageCodec::WriteControlFlag(BitBuffer& message) const {
    message.Write(static_cast<uint8_t>(encodedFlag));
}

void MessageCodec::DecodeMessage(BitBuffer& message) {
    decodedFlag = ControlFlag::None;
    ReadControlFlag(message);
    if (HasFlag(decodedFlag, ControlFlag::Encryption)) {
        DecryptMessage(message);
    }
    if (HasFlag(decodedFlag, ControlFlag::Compression)) {
        DecompressMessage(message);
    }
}

void MessageCodec::ReadControlFlag(BitBuffer& message) {
    decodedFlag = static_cast<ControlFlag>(TakeTrailer<uint8_t>(message));
}

void MessageCodec::DecryptMessage(BitBuffer& message) {
    // Held in 64 bits so that a large unsigned value cannot turn negative and pass the comparison
    // below.
    const int64_t lengthBits = TakeTrailer<uint32_t>(message);
    if (message.LengthBytes() % blockBytes != 0 || lengthBits > message.LengthBits()) {
        throw ArgumentError("Decryption failed");
    }
    TransformBlocks(message.WholeBytes(), XteaDecipher, encryption);
    message.SetLengthBits(static_cast<int>(lengthBits));
}

void MessageCodec::DecompressMessage(BitBuffer& message) {
    if (message.LengthBits() < 8 * lengthHeaderBytes) {
        throw ArgumentError("Decompression failed");
    }
    message.SetPosition(0);
    // The header limits the output to 65535 bytes, whatever the message claims.
    const int length = message.Read<uint16_t>();
    EnsureBufferSize(decompressedBuffer, length);
    const std::span<uint8_t> body = std::span(decompressedBuffer).first(length);
    // Some damaged blocks copy from the output itself; they must not find an earlier message there.
    std::ranges::fill(body, 0);
    if (!Lz4::Decompress(message.Data().subspan(lengthHeaderBytes), body)) {
        throw ArgumentError("Decompression failed");
    }
    message.SetLengthBits(0);
    message.WriteBytes(body);
}

void MessageCodec::EnsureBufferSize(Bytes& buffer, int size) {
    // Buffers grow but never shrink: 100 bytes gives 4096, 6000 gives 6000, and 100 after that
    // still 6000. Callers must therefore use only the part that they filled.
    buffer.resize(std::max<size_t>({buffer.size(), static_cast<size_t>(size), DataBufferSize}));
}

} // namespace ostrel
