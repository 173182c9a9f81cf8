/*
 * Edits the handler list of an event by copy on write. A running `ForEach` holds a second
 * reference to the list, so `Unshared` sees a count above one and gives the event its own copy
 * before anything changes.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace ostrel {

namespace {

bool IsGone(const CallbackBase& handler) {
    return !handler;
}

} // namespace

bool HandlerList::IsEmpty() const {
    return !handlers || std::ranges::all_of(*handlers, IsGone);
}

void HandlerList::Append(const CallbackBase& handler) {
    if (!handler) {
        return;
    }
    Handlers& list = Unshared();
    // Gone handlers are swept out only when the vector is full, before it would have to grow.
    if (list.size() == list.capacity()) {
        std::erase_if(list, IsGone);
    }
    list.push_back(handler);
}

void HandlerList::RemoveLast(const CallbackBase& handler) {
    if (!handlers) {
        return;
    }
    Handlers& list = Unshared();
    const auto found = std::find(list.rbegin(), list.rend(), handler);
    if (found != list.rend()) {
        // The base of a reverse iterator lies one past its element, so it takes `next` to erase
        // the element itself.
        list.erase(std::next(found).base());
    }
}

HandlerList::Handlers& HandlerList::Unshared() {
    if (!handlers) {
        handlers = std::make_shared<Handlers>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<Handlers>(*handlers);
    }
    return *handlers;
}

} // namespace ostrel
