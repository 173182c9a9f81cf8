#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>

namespace ostrel {

/// The part of a `Callback` that does not depend on its signature.
class CallbackBase {
public:
    CallbackBase() = default;
    CallbackBase(const CallbackBase& other) : body(other.body) {
        if (body) {
            ++body->users;
        }
    }
    CallbackBase(CallbackBase&& other) noexcept : body(std::exchange(other.body, nullptr)) {}
    CallbackBase& operator=(CallbackBase other) noexcept {
        std::swap(body, other.body);
        return *this;
    }
    ~CallbackBase() {
        if (body && --body->users == 0) {
            delete body;
        }
    }

    /// False when empty, and once the object that it belongs to is gone.
    explicit operator bool() const { return body && (!body->hasOwner || body->owner.Get()); }

    /// Equal when one is a copy of the other, or both call the same method of the same object.
    bool operator==(const CallbackBase& other) const;

protected:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    struct Body {
        virtual ~Body();

        int users = 1;
        bool hasOwner = false;
        WeakLink owner;
        MethodBytes method{}; // All zero unless a method is called.
    };

    Body* body = nullptr;
};

template <class Signature>
class Callback;

/// Something to call later, without keeping its object alive:
///
///     Callback<void(int)> a(this, &Crop::OnGrown);            // may also be a method without parameters
///     Callback<void(int)> b(this, [this](int stage) { ... }); // skipped once `this` is gone
///     Callback<void(int)> c = [](int stage) { ... };          // owns what it captures; never capture `this` so
///
/// Calling one that is empty, or whose object is gone, does nothing and answers `Result()`.
/// It may be replaced or dropped from inside its own call.
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::derived_from<Function, CallbackBase> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function) {
        body = new FunctionBody<Function>(std::move(function));
    }

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            body = new MethodBody<Owner, Function>(owner, function);
            std::memcpy(body->method.data(), &function, sizeof(function));
        } else {
            body = new FunctionBody<Function>(std::move(function));
        }
        body->hasOwner = true;
        body->owner = WeakLink(owner);
    }

    template <class Owner, class Link, class Function>
    Callback(const Handle<Owner, Link>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    Result operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }

    /// Calls a callback of this signature that was stored as its base.
    static Result Call(const CallbackBase& callback, Args... args) {
        if (!callback) {
            return Result();
        }
        Callback running;
        static_cast<CallbackBase&>(running) = callback;
        return static_cast<CallableBody*>(running.body)->Call(std::forward<Args>(args)...);
    }

private:
    struct CallableBody : Body {
        virtual Result Call(Args... args) = 0;
    };

    template <class Function>
    struct FunctionBody final : CallableBody {
        explicit FunctionBody(Function function) : function(std::move(function)) {}

        Result Call(Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                return static_cast<Result>(function(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(function());
            }
        }

        Function function;
    };

    template <class Owner, class Method>
    struct MethodBody final : CallableBody {
        MethodBody(Owner* target, Method call) : target(target), call(call) {}

        Result Call(Args... args) override {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                return static_cast<Result>((target->*call)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>((target->*call)());
            }
        }

        Owner* target; // Followed only while `owner` says that it lives.
        Method call;
    };
};

using Action = Callback<void()>;

} // namespace ostrel
