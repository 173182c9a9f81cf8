/*
 * Keeps a list of listeners for each event type name and calls them, either at once through
 * `Deliver` or from `OnUpdate`, which runs the deliveries that `Queue` has stored. Both paths go
 * through `ListenersOf`, which first drops listeners whose callback is gone. The two queues change
 * roles at each update, so what a listener queues during the pass waits for the next one.
 */
#include "framework/events/EventManager.h"

#include "engine/core/Reflect.h"

#include <cxxabi.h>

namespace ostrel {

namespace {

std::string FullName(std::string_view type) {
    // Needs a terminated string, which the names from `typeid` are. The result comes from malloc,
    // hence `free` as the deleter; null means failure, and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.data(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : std::string(type);
}

} // namespace

OSTREL_REFLECT(EventManager) {
    OSTREL_FIELDS(enableDebug);
}

void EventManager::Register(std::string_view type, Listener listener) {
    if (!delegates[type].Contains(listener.callback)) {
        delegates[type].Add(std::move(listener));
    }
}

List<EventManager::Listener> EventManager::ListenersOf(std::string_view type) {
    delegates[type].RemoveWhere([](const Listener& listener) { return !listener.callback; });
    return delegates[type];
}

bool EventManager::Queue(std::string_view type, Action delivery) {
    if (ListenersOf(type).IsEmpty()) {
        if (enableDebug) {
            Log::Warning("EventManager: QueueEvent failed due to no listeners for event: {0}", FullName(type));
        }
        return false;
    }
    eventWriteQueue.Add(std::move(delivery));
    return true;
}

void EventManager::Deliver(std::string_view type, const Callback<void(const CallbackBase&)>& call) {
    // A copy, so that listeners may be added or removed while the calls run.
    const List<Listener> called = ListenersOf(type);
    if (called.IsEmpty() && enableDebug) {
        Log::Warning("Event: {0} has no listeners", FullName(type));
    }
    for (const Listener& listener : called) {
        call(listener.callback);
    }
    // The list is looked up again because a callback may have changed it. A once-listener added
    // during the calls is not in `called` and stays for the next event.
    delegates[type].RemoveWhere([&](const Listener& kept) { return kept.once && called.Contains(kept.callback); });
}

void EventManager::OnUpdate() {
    std::swap(eventReadQueue, eventWriteQueue);
    while (!eventReadQueue.IsEmpty()) {
        eventReadQueue.TakeFirst()();
    }
}

} // namespace ostrel
