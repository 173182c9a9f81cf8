#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files in and out, mostly whole. These may be called from any thread.

namespace ostrel {

using Path = std::filesystem::path;
using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// None when there is no such file; `IoError` when there is one that cannot be read.
std::optional<std::string> ReadFile(const Path& path);
/// As many as `size` bytes from `offset` on, fewer where the file ends before.
std::optional<std::string> ReadFilePart(const Path& path, uint64_t offset, size_t size);

/// Stands in for a disk that fails: the file layer asks it before it writes or renames anything, and it may throw
/// `IoError` (a full or read-only disk) or end the process (a crash at that very step). Tests put one in.
class DiskFaults {
public:
    virtual ~DiskFaults() = default;
    virtual void BeforeWrite(const Path& path) = 0;
    virtual void BeforeRename(const Path& from, const Path& to) = 0;
    /// Before a held folder looks whether it must be made again.
    virtual void BeforeMakeAgain(const Path& /*folder*/) {}
};

/// Asks the faults in place, if any, before a held folder is made again.
void BeforeMakeAgain(const Path& folder);

/// Puts `faults` in the file layer's way for as long as it lasts, on every thread, and then those before it again.
/// They must outlive every write and rename that may be under way.
class DiskFaultScope {
public:
    explicit DiskFaultScope(DiskFaults& faults);
    DiskFaultScope(const DiskFaultScope&) = delete;
    ~DiskFaultScope();

private:
    DiskFaults* previous;
};

/// A folder held open, so that what is read, written and renamed in it by name stays in that very folder, whatever
/// takes its place under its path meanwhile. The path serves for messages. Failures throw `IoError`.
class OpenFolder {
public:
    /// Throws `IoError` where it cannot be opened.
    explicit OpenFolder(const Path& location);
    /// A folder that `descriptor` holds open already; it is not taken over.
    OpenFolder(int descriptor, Path location);
    OpenFolder(const OpenFolder&) = delete;
    ~OpenFolder();

    const Path& Location() const { return location; }
    Path PathOf(const Path& name) const { return location / name; }

    /// None when there is no such file.
    std::optional<std::string> Read(const Path& name) const;
    /// Also true for a file that cannot be looked at for the moment.
    bool Exists(const Path& name) const;
    bool HoldsFolder(const Path& name) const;
    void WriteAndFlush(const Path& name, std::string_view contents) const;
    void Rename(const Path& from, const Path& to) const;
    /// Harmless where there is no such file.
    void Remove(const Path& name) const;
    /// Flushes the folder's list of names, so that renames and removals in it survive a power cut.
    void Flush() const;

private:
    int descriptor;
    Path location;
};

/// New contents for a file, written and flushed to disk under a temporary name beside it.
/// The file itself changes only at `Commit`, and then all at once. Failures throw `IoError`.
class StagedFile {
public:
    /// `folder` must outlive it.
    StagedFile(const OpenFolder& folder, Path name, std::string_view contents);
    StagedFile(const StagedFile&) = delete;
    ~StagedFile();

    void Commit();
    /// Renames the new contents into place, but leaves flushing the folder to the caller.
    void CommitUnflushed();
    /// Leaves the new contents under their temporary name, for a later pass to put in place.
    void Keep() { temporary.clear(); }

    const Path& Temporary() const { return temporary; }

private:
    const OpenFolder& folder;
    Path name;
    Path temporary;
};

/// Flushes a folder's list of names, so that renames and removals in it survive a power cut.
void FlushFolder(const Path& folder);

/// As `WriteFileAtomically`, by name in a folder held open.
void WriteFileAtomically(const OpenFolder& folder, const Path& name, std::string_view contents);
/// After a crash or a full disk the file holds either its old or its new contents.
void WriteFileAtomically(const Path& path, std::string_view contents);

/// The time that this thread has spent writing files to disk or waiting for them, in seconds: what no frame should
/// spend. Each write and flush counts, and each `DiskWait`.
double DiskWaitSeconds();

/// Counts the time that it lasts as this thread's wait for the disk: a wait for a file that another thread writes.
class DiskWait {
public:
    DiskWait();
    DiskWait(const DiskWait&) = delete;
    ~DiskWait();

private:
    std::chrono::steady_clock::time_point start;
};

/// Makes every flush to disk take this much longer, as on a phone's flash or a busy disk. It starts as the number of
/// milliseconds in the environment's OSTREL_FLUSH_DELAY_MS, for the bench; tests set it.
void SetFlushDelay(std::chrono::milliseconds delay);

/// Keeps other processes from claiming a folder for as long as it lasts. The system lets go after a crash.
class FolderLock {
public:
    /// Throws `IoError` when the folder is claimed already. Where it cannot be locked at all, nothing is held.
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// False where the folder could not be opened, so that nothing is held.
    bool IsHeld() const { return descriptor >= 0; }

private:
    int descriptor;
};

/// A new, empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Location() const { return location; }

private:
    Path location;
};

} // namespace ostrel
