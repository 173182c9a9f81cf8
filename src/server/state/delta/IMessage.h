#pragma once

namespace ostrel {

class BitBuffer;

/// Something that travels to the client as the changes since it last did.
class IMessage {
public:
    virtual ~IMessage() = default;

    /// Applies a delta. What a subscriber throws is logged and the read goes on; a malformed delta ends it.
    virtual void Deserialize(BitBuffer& buffer) = 0;
    /// Writes the delta, after which nothing counts as changed.
    virtual void Serialize(BitBuffer& buffer) = 0;
};

} // namespace ostrel
