#pragma once

#include "engine/core/Event.h"

namespace ostrel {

/// The answer that one request waits for, on an event that carries every answer of its kind. `Await` listens; the
/// first call for which `isMine` holds stops the listening, then runs the handler. Keep it in the owner: like any
/// handler it is skipped once the owner is gone, and `Cancel` stops a wait that no answer will end.
template <class... Args>
class AwaitedReply {
public:
    using Handler = typename Event<Args...>::Handler;

    AwaitedReply() = default;
    AwaitedReply(const AwaitedReply&) = delete;
    AwaitedReply& operator=(const AwaitedReply&) = delete;

    /// Ends a wait that was still running.
    template <class Owner, class Match, class Method>
    void Await(Event<Args...>& reply, Owner* owner, Match isMine, Method handle) {
        Cancel();
        event = &reply;
        listener = Handler(owner, [this, isMine, handler = Handler(owner, handle)](Args... args) {
            if (isMine(args...)) {
                Cancel();
                handler(args...);
            }
        });
        reply.Add(listener);
    }

    bool IsWaiting() const { return event != nullptr; }

    void Cancel() {
        if (event) {
            std::exchange(event, nullptr)->Remove(listener);
            listener = nullptr;
        }
    }

private:
    Event<Args...>* event = nullptr;
    Handler listener;
};

} // namespace ostrel
