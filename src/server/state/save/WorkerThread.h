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

    explicit WorkerThread(std::function<bool()> action) : action(std::move(action)) {}
    ~WorkerThread() { Stop(); }

    void Start();
    /// Any number of calls before the thread wakes give one run; a call during a run gives one more.
    void DoWork() { Raise(runWanted); }
    /// Runs the action a last time, and returns when the thread has ended. A second call does nothing.
    void Stop();

private:
    void Proc();
    void Raise(bool& signal);

    const std::function<bool()> action;
    std::mutex lock;
    std::condition_variable wakeUp;
    bool runWanted = false;
    bool quitWanted = false;
    std::thread workThread;
};

} // namespace ostrel
