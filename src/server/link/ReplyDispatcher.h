#pragma once

#include "server/link/network/NetworkMessageHandlers.h"

namespace ostrel {

/// The client's end of one service: where its requests go, and the readers of its replies by their codes.
template <class Server, class MsgType>
class ReplyDispatcher : public Object {
public:
    /// Null until a host has been initialised, and replaced with the host: ask anew for each request.
    Ref<Server> ServerService() const { return serverService; }
    void SetServerService(Ref<Server> value) { serverService = std::move(value); }

    const NetworkMessageHandlers& Handlers() const { return handlers; }
    void RegisterHandler(MsgType msgType, NetworkMessageDelegate handler, std::string_view handlerName = {}) {
        handlers.RegisterHandler(static_cast<uint16_t>(msgType), std::move(handler), handlerName);
    }

private:
    Ref<Server> serverService;
    NetworkMessageHandlers handlers;
};

} // namespace ostrel

/// Declares the event of a reply, the operation that raises it, and the reader that raises it from a network message.
#define OSTREL_DECLARE_REPLY(Name, ...)                                                                                \
    Event<OSTREL_PARAMETER_TYPES(__VA_ARGS__)> Name##Event;                                                            \
    void Raise##Name##Event(OSTREL_PARAMETERS(__VA_ARGS__)) const;                                                     \
    void Name(BitBuffer& im) const;

/// Defines them. The file must include ReplyReader.h.
#define OSTREL_DEFINE_REPLY(Class, Name, ...)                                                                          \
    void Class::Raise##Name##Event(OSTREL_PARAMETERS(__VA_ARGS__)) const {                                             \
        Name##Event(OSTREL_ARGUMENTS(__VA_ARGS__));                                                                    \
    }                                                                                                                  \
    void Class::Name(BitBuffer& im) const {                                                                            \
        ReadAndRaise(im, Name##Event);                                                                                 \
    }
