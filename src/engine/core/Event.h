#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace ostrel {

/// The handlers of an event. The list is copied only when it changes during a call.
class HandlerList {
public:
    using Handlers = std::vector<CallbackBase>;

    bool IsEmpty() const;
    void Clear() { handlers.reset(); }

protected:
    void Append(const CallbackBase& handler);
    void RemoveLast(const CallbackBase& handler);

    std::shared_ptr<Handlers> handlers;

private:
    Handlers& Unshared();
};

/// An event whose handlers give an answer; that of the last one counts. See `Event`.
template <class Result, class... Args>
class ResultEvent : public HandlerList {
public:
    using Handler = Callback<Result(Args...)>;

    void Add(const Handler& handler) { Append(handler); }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Append(Handler(owner, std::move(function)));
    }

    /// Removes the last equal handler.
    void Remove(const Handler& handler) { RemoveLast(handler); }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) { RemoveLast(Handler(owner, method)); }

    Result operator()(Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            ForEach([&](const CallbackBase& handler) { Handler::Call(handler, args...); });
        } else {
            Result last{};
            ForEach([&](const CallbackBase& handler) { last = Handler::Call(handler, args...); });
            return last;
        }
    }

    /// Visits the living handlers of a snapshot, for a caller that makes each call itself with `Handler::Call`.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (const std::shared_ptr<Handlers> snapshot = handlers) {
            for (const CallbackBase& handler : *snapshot) {
                if (handler) {
                    visit(handler);
                }
            }
        }
    }
};

/// Calls a snapshot of its handlers in order: one added meanwhile waits for the next call, and one removed
/// meanwhile still runs. A subscriber that is gone is skipped, so none needs to unsubscribe just to die.
template <class... Args>
using Event = ResultEvent<void, Args...>;

} // namespace ostrel
