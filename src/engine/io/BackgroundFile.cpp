#include "engine/io/BackgroundFile.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace ostrel {

BackgroundFile::BackgroundFile(Path file) : path(std::move(file)) {}

BackgroundFile::~BackgroundFile() {
    Flush();
    if (writer.joinable()) {
        {
            const std::scoped_lock guard(lock);
            stopping = true;
        }
        wake.notify_all();
        writer.join();
    }
}

void BackgroundFile::Write(std::string contents) {
    {
        const std::scoped_lock guard(lock);
        waiting = std::move(contents);
        if (!writer.joinable()) {
            writer = std::thread([this] { Run(); });
        }
    }
    wake.notify_all();
}

bool BackgroundFile::Flush() {
    const DiskWait wait;
    std::unique_lock guard(lock);
    wake.wait(guard, [this] { return !waiting && !writing; });
    return !failed;
}

bool BackgroundFile::Failed() const {
    const std::scoped_lock guard(lock);
    return failed;
}

void BackgroundFile::Run() {
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return waiting || stopping; });
        if (!waiting) {
            return;
        }
        const std::string contents = std::move(*waiting);
        waiting.reset();
        writing = true;
        guard.unlock();
        const bool written = Guarded(nullptr, [&] { WriteFileAtomically(path, contents); });
        guard.lock();
        writing = false;
        failed = !written;
        wake.notify_all();
    }
}

} // namespace ostrel
