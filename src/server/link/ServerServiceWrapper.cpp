#include "server/link/ServerServiceWrapper.h"

namespace ostrel {

List<Action>& ServerServiceWrapper::GetQueue() {
    std::swap(writeQueue, readQueue);
    return readQueue;
}

template <class... Parameters, class... Args>
void ServerServiceWrapper::Queue(void (IServerService::*request)(Parameters...), Args... args) {
    SendMessage(Action(this, [=, this] { (*serverService.*request)(args...); }));
}

#define OSTREL_MESSAGE(Name, ...)                                                                                      \
    void ServerServiceWrapper::Name(OSTREL_PARAMETERS(__VA_ARGS__)) {                                                  \
        Queue(&IServerService::Name __VA_OPT__(, ) OSTREL_ARGUMENTS(__VA_ARGS__));                                     \
    }
#include "server/link/Requests.inc"

} // namespace ostrel
