/*
 * Runs the action on a thread of its own, which sleeps on one condition variable until a flag is
 * raised. Proc takes and clears the run and look flags under the lock but calls out without it, so
 * a request made during a run stays raised for the next turn.
 */
#include "server/state/save/WorkerThread.h"

#include "engine/core/Log.h"

#include <pthread.h>

namespace ostrel {

void WorkerThread::Start() {
    runWanted = false;
    lookWanted = false;
    quitWanted = false;
    workThread = std::thread(&WorkerThread::Proc, this);
    pthread_setname_np(workThread.native_handle(), "Worker");
}

void WorkerThread::Stop() {
    if (workThread.joinable()) {
        Raise(quitWanted);
        workThread.join();
    }
}

void WorkerThread::Raise(bool& signal) {
    const std::scoped_lock guard(lock);
    signal = true;
    wakeUp.notify_one();
}

void WorkerThread::Proc() {
    bool done = true;
    for (bool isLastRun = false; !isLastRun;) {
        std::unique_lock guard(lock);
        const auto woken = [this] { return runWanted || quitWanted || lookWanted; };
        if (done) {
            wakeUp.wait(guard, woken);
        } else {
            wakeUp.wait_for(guard, RetryInterval, woken);
        }
        // A look that finds nothing amiss does nothing: the action may write though nothing is new.
        const bool asked = runWanted || quitWanted || !done;
        const bool looked = std::exchange(lookWanted, false);
        runWanted = false;
        // Quitting also counts as asked, so the action runs once more before the loop ends, with
        // no retry if that run fails.
        isLastRun = quitWanted;
        guard.unlock();
        if (!asked && !(looked && needed && needed())) {
            continue;
        }
        // Set before the call, because a throw skips the assignment and must still lead to a
        // retry.
        done = false;
        Guarded(nullptr, [&] { done = action(); });
    }
}

} // namespace ostrel
