#include "server/state/save/WorkerThread.h"

#include "engine/core/Log.h"

#include <pthread.h>

namespace ostrel {

void WorkerThread::Start() {
    runWanted = false;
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
    for (bool isLastRun = false; !isLastRun;) {
        std::unique_lock guard(lock);
        wakeUp.wait(guard, [this] { return runWanted || quitWanted; });
        runWanted = false;
        isLastRun = quitWanted;
        guard.unlock();
        Guarded(nullptr, action);
    }
}

} // namespace ostrel
