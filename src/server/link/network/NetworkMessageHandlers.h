#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Dictionary.h"

namespace ostrel {

class BitBuffer;

/// Is given a message whose read position is just after its code.
using NetworkMessageDelegate = Callback<void(BitBuffer& im)>;

/// One handler for each message code.
class NetworkMessageHandlers {
public:
    /// Replaces the handler that the code had. The name is for the log.
    void RegisterHandler(uint16_t msgType, NetworkMessageDelegate handler, std::string_view handlerName = {});
    void UnregisterHandler(uint16_t msgType);
    /// Throws for a code that both tables have.
    void AddHandlers(const NetworkMessageHandlers& other);
    /// Empty when there is none.
    NetworkMessageDelegate GetHandler(uint16_t msgType) const { return handlers.Get(msgType); }
    void ClearHandler() { handlers.Clear(); }

private:
    Dictionary<uint16_t, NetworkMessageDelegate> handlers;
};

} // namespace ostrel
