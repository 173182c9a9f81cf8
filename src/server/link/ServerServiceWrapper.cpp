/*
 * Turns each request into a stored action that calls the same method of `serverService` when the
 * queue is run.
 */
#include "server/link/ServerServiceWrapper.h"

namespace ostrel {

// Names are cleared here but actions are not: an action left in the returned list goes back to the
// write half at the next swap, without its name, and the two lists no longer match.
List<Action>& ServerServiceWrapper::GetQueue() {
    std::swap(writeQueue, readQueue);
    std::swap(writeNames, readNames);
    writeNames.Clear();
    return readQueue;
}

// Arguments are taken by value and captured by copy, since the action runs after the caller has
// returned.
template <class... Parameters, class... Args>
void ServerServiceWrapper::Queue(std::string_view name, void (IServerService::*request)(Parameters...), Args... args) {
    SendMessage(Action(this, [=, this] { (*serverService.*request)(args...); }), name);
}

#define OSTREL_MESSAGE(Name, ...)                                                                                      \
    void ServerServiceWrapper::Name(OSTREL_PARAMETERS(__VA_ARGS__)) {                                                  \
        Queue(#Name, &IServerService::Name __VA_OPT__(, ) OSTREL_ARGUMENTS(__VA_ARGS__));                              \
    }
#include "server/link/Requests.inc"

} // namespace ostrel
