#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace ostrel {

/// A thread that runs one action each time it is woken, and logs what that throws.
class WorkerThread {
public:
    explicit WorkerThread(std::function<void()> action) : action(std::move(action)) {}
    ~WorkerThread() { Stop(); }

    void Start();
    /// Any number of calls before the thread wakes give one run; a call during a run gives one more.
    void DoWork() { Raise(runWanted); }
    /// Runs the action a last time, and returns when the thread has ended. A second call does nothing.
    void Stop();

private:
    void Proc();
    void Raise(bool& signal);

    const std::function<void()> action;
    std::mutex lock;
    std::condition_variable wakeUp;
    bool runWanted = false;
    bool quitWanted = false;
    std::thread workThread;
};

} // namespace ostrel
