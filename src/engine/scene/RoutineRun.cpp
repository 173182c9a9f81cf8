/*
 * Runs a routine and those nested in it as a stack, of which only the innermost is resumed. A
 * `co_await` either notes a wait or pushes another routine, then suspends, and `Resume` steps on
 * until there is a wait or the end. What a nested routine throws is handed to the one that awaited
 * it, and from the outermost to `Guarded`.
 */
#include "engine/scene/RoutineRun.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

/// Frame times are floats, so sixty frames fall a hair short of a second.
constexpr double scaledTimeTolerance = 1e-5;

Routine WaitFor(RoutineHandle other) {
    // Tested before the first wait, so awaiting something that has already ended costs no frame.
    while (other.IsRunning()) {
        co_await NextFrame();
    }
}

Routine WaitFor(Ref<Operation> operation) {
    while (!operation->IsDone()) {
        co_await NextFrame();
    }
}

} // namespace

bool RoutineHandle::IsRunning() const {
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (run) {
        run->Stop();
    }
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

void Routine::promise_type::Pause::await_resume() const {
    if (promise.failure) {
        // Cleared as it is thrown, so that a routine which catches it does not meet it again at
        // its next `co_await`.
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    }
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
    run->BeginWait(wait);
    return Pause(*this);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& nested) {
    run->Nest(std::move(nested));
    return Pause(*this);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(WaitFor(other));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Ref<Operation>& operation) {
    return await_transform(WaitFor(operation));
}

RoutineRun::RoutineRun(Component* host, const Object* owner, Routine routine)
    : owner(owner), host(host), hasHost(host != nullptr), hostActivation(host ? host->Node().ActivationCount() : 0) {
    Nest(std::move(routine));
}

bool RoutineRun::IsRunning() const {
    // `hasHost` tells a run that never had a host from one whose host is destroyed, since `host`
    // reads null in both cases.
    if (stopped || !hasHost) {
        return !stopped;
    }
    return host && host->Node().IsActiveInHierarchy() && host->Node().ActivationCount() == hostActivation;
}

void RoutineRun::Stop() {
    stopped = true;
    // A coroutine cannot be destroyed while it is executing, so `Resume` calls `Stop` again once
    // it has suspended.
    if (executing) {
        return;
    }
    while (!stack.empty()) {
        // Taken off the stack before it is destroyed, innermost first; the owner is released after
        // them all.
        const Routine innermost = std::move(stack.back());
        stack.pop_back();
    }
    owner = nullptr;
}

void RoutineRun::BeginWait(Wait wait) {
    const FrameTime& time = App().Time();
    awaited = wait.kind;
    // `Frames(3)` begun in frame 10 is due in frame 13, and `Frames(0)` counts as one.
    firstFrame = time.FrameCount() + (awaited == Wait::Kind::Frames ? std::max(static_cast<int>(wait.amount), 1) : 1);
    dueTime = wait.amount + (awaited == Wait::Kind::RealSeconds ? time.Real() : time.Scaled() - scaledTimeTolerance);
}

bool RoutineRun::IsDue() const {
    const FrameTime& time = App().Time();
    if (time.FrameCount() < firstFrame) {
        return false;
    }
    switch (awaited) {
    case Wait::Kind::Frames:
        return true;
    case Wait::Kind::Seconds:
        return time.Scaled() >= dueTime;
    case Wait::Kind::RealSeconds:
        return time.Unscaled() >= dueTime;
    // Fixed steps and the end of a frame are not told by the clock; the caller has to go by
    // `Awaited`.
    default:
        return false;
    }
}

void RoutineRun::Nest(Routine routine) {
    routine.frame.promise().run = this;
    stack.push_back(std::move(routine));
}

void RoutineRun::Resume() {
    executing = true;
    while (IsRunning() && Step()) {
    }
    executing = false;
    if (!IsRunning()) {
        Stop();
    }
}

bool RoutineRun::Step() {
    const size_t depth = stack.size();
    const Routine::Frame frame = stack.back().frame;
    frame.resume();
    if (!frame.done()) {
        // A deeper stack means that it awaited a routine, which starts at once; otherwise it
        // waits.
        return stack.size() > depth;
    }

    // Copied first, since popping destroys the frame that holds it.
    const std::exception_ptr failure = frame.promise().failure;
    stack.pop_back();
    if (!stack.empty()) {
        stack.back().frame.promise().failure = failure;
        return true;
    }
    stopped = true;
    if (failure) {
        Guarded(owner.Get(), [&] { std::rethrow_exception(failure); });
    }
    return false;
}

} // namespace ostrel
