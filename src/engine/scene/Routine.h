#pragma once

#include "engine/scene/Operation.h"

#include <coroutine>
#include <exception>

namespace ostrel {

class RoutineRun;

/// What a routine can `co_await`, besides another `Routine`, a `RoutineHandle` and an `Operation`.
/// Only `EndOfFrame` can end within the frame in which it began.
class Wait {
public:
    enum class Kind { Frames, Seconds, RealSeconds, FixedStep, EndOfFrame };

    constexpr Wait(Kind kind, double amount) : kind(kind), amount(amount) {}

    Kind kind;
    double amount;
};

constexpr Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

constexpr Wait NextFrame() {
    return Frames(1);
}

/// In scaled time.
constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

constexpr Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

constexpr Wait FixedStep() {
    return {Wait::Kind::FixedStep, 0};
}

constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// A started routine or a scheduled call. It stays set after that has ended; stopping it then is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Ref<RoutineRun> run) : run(std::move(run)) {}

    explicit operator bool() const { return static_cast<bool>(run); }
    bool operator==(const RoutineHandle&) const = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    Ref<RoutineRun> run;
};

/// The result of a coroutine that runs over several frames. It does nothing until it is started or awaited.
///
/// Take parameters by value, and never make a capturing lambda a routine. GCC 12 destroys a lambda or a braced
/// aggregate twice when it is written inside a `co_await` expression, so give those a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    /// Suspends, and passes on what a nested routine threw.
    struct Pause : std::suspend_always {
        explicit Pause(promise_type& promise) : promise(promise) {}
        void await_resume() const;

        promise_type& promise;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(Routine&& nested);
    Pause await_transform(const RoutineHandle& other);
    Pause await_transform(const Ref<Operation>& operation);

    RoutineRun* run = nullptr; // It owns this frame.
    std::exception_ptr failure;
};

} // namespace ostrel
