#include "engine/io/BackgroundFile.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace ostrel {

namespace {

/// A folder that has gone is the saves' to make again and to tell the player of, as is one that another has replaced;
/// until then a write is warned of, and the next version tries again.
/// `reason` gets the system's words for a write that failed in the folder held.
bool TryWrite(const HeldFolder& folder, const Path& path, const std::string& contents, std::string& reason) {
    HeldFolder::Look look = folder.LookAtIt();
    const uint64_t generation = folder.Generation();
    bool written = false;
    bool remade = false;
    if (look == HeldFolder::Look::Held) {
        written = Guarded(nullptr, [&] {
            try {
                WriteFileAtomically(*folder.Open(), path.filename(), contents);
            } catch (const IoError& error) {
                // The folder may have gone in the middle of the write; one made again since gets these contents
                // again.
                look = folder.LookAtIt();
                remade = folder.Generation() != generation;
                if (look == HeldFolder::Look::Held && !remade) {
                    reason = error.Reason().empty() ? error.what() : error.Reason();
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
    return written && !remade && look == HeldFolder::Look::Held;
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

WriteReport BackgroundFile::Report() const {
    const std::scoped_lock guard(lock);
    return report;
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
        std::string reason;
        const bool written = TryWrite(folder, path, contents, reason);
        guard.lock();
        writing = false;
        failed = !written;
        const bool failing = !reason.empty();
        if ((failing && reason != report.reason) || (written && report.failing)) {
            report = {failing, reason, report.serial + 1};
        }
        wake.notify_all();
    }
}

} // namespace ostrel
