#include "engine/io/BackgroundFile.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace ostrel {

namespace {

/// A folder that has gone is the saves' to make again and to tell the player of, as is one that another has replaced;
/// until then a write is warned of, and the next version tries again.
bool TryWrite(const HeldFolder& folder, const Path& path, const std::string& contents) {
    HeldFolder::Look look = folder.LookAtIt();
    bool written = false;
    if (look == HeldFolder::Look::Held) {
        written = Guarded(nullptr, [&] {
            try {
                WriteFileAtomically(path, contents);
            } catch (const IoError&) {
                // The folder may have gone in the middle of the write.
                look = folder.LookAtIt();
                if (look == HeldFolder::Look::Held) {
                    throw;
                }
            }
        });
    }
    if (look == HeldFolder::Look::Gone) {
        Log::Warning("{0} is not written while its folder is gone", path.string());
    } else if (look == HeldFolder::Look::Replaced) {
        Log::Warning(
            "{0} is not written: another folder has taken the place of the one that this copy of the game holds",
            path.string());
    }
    return written && look == HeldFolder::Look::Held;
}

} // namespace

BackgroundFile::BackgroundFile(HeldFolder& folder, std::string_view name)
    : folder(folder), path(folder.Location() / name) {
    folder.Keep(*this);
}

BackgroundFile::~BackgroundFile() {
    folder.Forget(*this);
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
        last = contents;
        waiting = std::move(contents);
        StartWriting();
    }
    wake.notify_all();
}

void BackgroundFile::SetOnDisk(std::string contents) {
    const std::scoped_lock guard(lock);
    last = std::move(contents);
}

void BackgroundFile::WriteAgain() {
    {
        const std::scoped_lock guard(lock);
        if (waiting || !last) {
            return;
        }
        waiting = last;
        StartWriting();
    }
    wake.notify_all();
}

void BackgroundFile::StartWriting() {
    if (!writer.joinable()) {
        writer = std::thread([this] { Run(); });
    }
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
        const bool written = TryWrite(folder, path, contents);
        guard.lock();
        writing = false;
        failed = !written;
        wake.notify_all();
    }
}

} // namespace ostrel
