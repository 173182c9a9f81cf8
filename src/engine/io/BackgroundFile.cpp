#include "engine/io/BackgroundFile.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace ostrel {

namespace {

/// A folder that has gone is the saves' to make again and to tell the player of; until then a write into it is
/// warned of, and the next version tries again.
bool TryWrite(const Path& path, const std::string& contents) {
    bool folderGone = false;
    const bool written = Guarded(nullptr, [&] {
        try {
            WriteFileAtomically(path, contents);
        } catch (const IoError&) {
            std::error_code ignored;
            folderGone = path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ignored);
            if (!folderGone) {
                throw;
            }
        }
    });
    if (folderGone) {
        Log::Warning("{0} is not written while its folder is gone", path.string());
    }
    return written && !folderGone;
}

} // namespace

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
        const bool written = TryWrite(path, contents);
        guard.lock();
        writing = false;
        failed = !written;
        wake.notify_all();
    }
}

} // namespace ostrel
