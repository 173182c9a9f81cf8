#pragma once

#include "engine/net/UdpClient.h"
#include "server/link/NetBufferExtension.h"
#include "server/link/network/MessageCodec.h"

namespace ostrel {

/// Base of the proxies, which turn each request into a network message. Without a connection a request is dropped.
class RequestSender : public Object {
public:
    explicit RequestSender(const Ref<UdpClient>& client) : client(client), messageEncoder(client) {}

    BitBuffer CreateMessage() const { return {}; }

    SendResult SendMessage(BitBuffer& message, Delivery method) {
        messageEncoder.EncodeMessage(message);
        return client->Send(message, method);
    }

protected:
    /// Sends the code and then each argument.
    template <class MsgType, class... Args>
    void Request(MsgType msgType, const Args&... args) {
        BitBuffer message = CreateMessage();
        message.Write(static_cast<uint16_t>(msgType));
        (NetBufferExtension::Write(message, args), ...);
        SendMessage(message, Delivery::ReliableOrdered);
    }

private:
    Ref<UdpClient> client;
    MessageCodec messageEncoder;
};

} // namespace ostrel

/// Defines one request of a proxy whose codes are the enumeration `MsgType`.
#define OSTREL_DEFINE_REQUEST(Class, MsgType, Name, ...)                                                               \
    void Class::Name(OSTREL_PARAMETERS(__VA_ARGS__)) {                                                                 \
        Request(MsgType::Name __VA_OPT__(, ) OSTREL_ARGUMENTS(__VA_ARGS__));                                           \
    }
