#pragma once

#include "engine/core/Callback.h"
#include "server/link/IServerService.h"

namespace ostrel {

/// The queue in front of the in-process server, so that no request runs inside its caller's stack.
/// It has two halves: requests made while one is being run collect in the other.
class ServerServiceWrapper final : public Object, public IServerService {
public:
    explicit ServerServiceWrapper(Ref<IServerService> serverService) : serverService(std::move(serverService)) {}

#define OSTREL_MESSAGE(Name, ...) void Name(OSTREL_PARAMETERS(__VA_ARGS__)) override;
#include "server/link/Requests.inc"

    void SendMessage(Action action, std::string_view name = {}) {
        writeQueue.Add(std::move(action));
        writeNames.Add(name);
    }
    /// Swaps the halves and gives the requests made since the last swap, oldest first. The caller empties it.
    List<Action>& GetQueue();
    /// The names of the requests that the last `GetQueue` gave, in their order.
    const List<std::string_view>& QueuedNames() const {
        return readNames;
    }

private:
    template <class... Parameters, class... Args>
    void Queue(std::string_view name, void (IServerService::*request)(Parameters...), Args... args);

    Ref<IServerService> serverService;
    List<Action> writeQueue;
    List<Action> readQueue;
    List<std::string_view> writeNames;
    List<std::string_view> readNames;
};

} // namespace ostrel
