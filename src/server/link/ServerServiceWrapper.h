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

    void SendMessage(Action action) {
        writeQueue.Add(std::move(action));
    }
    /// Swaps the halves and gives the requests made since the last swap, oldest first. The caller empties it.
    List<Action>& GetQueue();

private:
    template <class... Parameters, class... Args>
    void Queue(void (IServerService::*request)(Parameters...), Args... args);

    Ref<IServerService> serverService;
    List<Action> writeQueue;
    List<Action> readQueue;
};

} // namespace ostrel
