/*
 * Keeps the table that leads from a message code to its handler, and logs changes made one at a
 * time.
 */
#include "server/link/network/NetworkMessageHandlers.h"

#include "framework/logging/EngineLogger.h"

namespace ostrel {

namespace {

const EngineLogger logger("Ostrel.Network.NetworkMessageHandlers");

} // namespace

void NetworkMessageHandlers::RegisterHandler(uint16_t msgType, NetworkMessageDelegate handler,
                                             std::string_view handlerName) {
    // An empty handler would look like a missing one to `GetHandler`, so it is refused and the
    // code keeps the handler it had.
    if (!handler) {
        return logger.Error("Handler is null");
    }
    // Removed first, because `Add` throws for a code that is already there.
    if (handlers.Remove(msgType)) {
        logger.Warn("Replace replace {0}", msgType);
    }
    logger.Trace("RegisterHandler msgType: {0} handler {1}", msgType, handlerName);
    handlers.Add(msgType, std::move(handler));
}

void NetworkMessageHandlers::UnregisterHandler(uint16_t msgType) {
    if (handlers.Remove(msgType)) {
        logger.Trace("UnregisterHandler msgType: {0}", msgType);
    } else {
        logger.Warn("Unregistered msgType {0}", msgType);
    }
}

void NetworkMessageHandlers::AddHandlers(const NetworkMessageHandlers& other) {
    for (const auto& [msgType, handler] : other.handlers) {
        handlers.Add(msgType, handler);
    }
}

} // namespace ostrel
