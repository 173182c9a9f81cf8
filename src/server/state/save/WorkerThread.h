#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace ostrel {

/// A thread that runs one action each time it is woken, and logs what that throws. An action that returns false
/// (or throws) has not got its work done, and runs again a little later even if nothing wakes the thread.
class WorkerThread {
public:
    static constexpr std::chrono::seconds RetryInterval{2};
    /// How often the thread should be asked to look, while it has nothing to do.
    static constexpr std::chrono::seconds LookInterval{2};

    /// `needed` tells, at a look, whether the action must run though nothing asked for it.
    explicit WorkerThread(std::function<bool()> action, std::function<bool()> needed = {})
        : action(std::move(action)), needed(std::move(needed)) {}
    ~WorkerThread() { Stop(); }

    void Start();
    /// Any number of calls before the thread wakes give one run; a call during a run gives one more.
    void DoWork() { Raise(runWanted); }
    /// Runs the action only where `needed` says so; the caller's thread waits for nothing.
    void Look() { Raise(lookWanted); }
    /// Runs the action a last time, and returns when the thread has ended. A second call does nothing.
    void Stop();

private:
    void Proc();
    void Raise(bool& signal);

    const std::function<bool()> action;
    const std::function<bool()> needed;
    std::mutex lock;
    std::condition_variable wakeUp;
    bool runWanted = false;
    bool lookWanted = false;
    bool quitWanted = false;
    std::thread workThread;
};

} // namespace ostrel
