#pragma once

#include "engine/io/Files.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <unistd.h>

namespace ostrel {

/// A disk that fails on purpose while it is in place. While `failing` holds it refuses, with the system's words for
/// `error`, to write a file that `refuses` picks; it refuses, with "Input/output error", the rename that
/// `refusesRename` picks; and it ends the process, as a kill would, just before the rename that `stopsBefore` picks.
/// Every write and rename waits while `pause` is held, so that a change to the folder falls between two of them;
/// `beforeMakeAgain` runs just before the saves look whether their folder must be made again.
class FailingDisk : public DiskFaults {
public:
    explicit FailingDisk(std::function<bool(const Path&)> refuses = nullptr, int error = ENOSPC)
        : refuses(std::move(refuses)), error(error), scope(*this) {}

    void BeforeWrite(const Path& path) override {
        ++writesAsked;
        { const std::scoped_lock wait(pause); }
        if (failing && refuses && refuses(path)) {
            const std::string reason = std::strerror(error);
            throw IoError("Cannot write " + path.string() + ": " + reason, reason);
        }
    }

    void BeforeRename(const Path& from, const Path& to) override {
        { const std::scoped_lock wait(pause); }
        if (stopsBefore && stopsBefore(from, to)) {
            _exit(0);
        }
        if (refusesRename && refusesRename(from, to)) {
            const std::string reason = std::strerror(EIO);
            throw IoError("Cannot replace " + to.string() + ": " + reason, reason);
        }
    }

    void BeforeMakeAgain(const Path& folder) override {
        if (beforeMakeAgain) {
            beforeMakeAgain(folder);
        }
    }

    std::atomic<bool> failing = true;
    std::mutex pause;
    /// How many writes have come, paused or not.
    std::atomic<int> writesAsked = 0;
    std::function<bool(const Path& from, const Path& to)> stopsBefore;
    std::function<bool(const Path& from, const Path& to)> refusesRename;
    std::function<void(const Path& folder)> beforeMakeAgain;

private:
    const std::function<bool(const Path&)> refuses;
    const int error;
    const DiskFaultScope scope;
};

} // namespace ostrel
