#pragma once

#include "engine/io/HeldFolder.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace ostrel {

/// How the writes of a file go, as the player is to be told of it. It changes with `serial`.
struct WriteReport {
    /// The last write failed though the folder was there, for `reason`.
    bool failing = false;
    /// The system's words for why.
    std::string reason;
    int64_t serial = 0;
};

/// A file that a thread of its own writes, each version whole and all at once as `WriteFileAtomically` does, so that
/// whoever gives it new contents never waits for the disk. Contents given while a write is under way replace any that
/// wait behind it: the file may skip a version, but the last one given is always written, and a kill loses at most
/// what had not reached the disk yet. It writes only into the folder that this copy of the game holds, and writes its
/// last contents there again when the folder is made again.
class BackgroundFile {
public:
    /// `folder` must outlive it.
    BackgroundFile(HeldFolder& folder, std::string_view name);
    BackgroundFile(const BackgroundFile&) = delete;
    /// Waits until the last contents given are on disk.
    ~BackgroundFile();

    const Path& Location() const { return path; }
    void Write(std::string contents);
    /// What the file holds already, to be written again should the folder be made again.
    void SetOnDisk(std::string contents);
    /// Writes the last contents again, as into a folder that has been made again.
    void WriteAgain();
    /// Waits until the last contents given are on disk, and gives whether that write succeeded.
    bool Flush();
    /// Whether the last write that has ended failed (it is logged). The next `Write` tries again.
    bool Failed() const;
    /// Tells of a write that failed in the folder that this copy holds, and of the next that succeeds; a folder that
    /// has gone or been replaced is the saves' to tell of.
    WriteReport Report() const;

private:
    void Run();
    /// Under the lock.
    void StartWriting();

    HeldFolder& folder;
    const Path path;
    mutable std::mutex lock;
    std::condition_variable wake;
    /// What waits to be written.
    std::optional<std::string> waiting;
    /// The last contents given, or else those on disk.
    std::optional<std::string> last;
    bool writing = false;
    bool failed = false;
    WriteReport report;
    bool stopping = false;
    /// Started at the first write.
    std::thread writer;
};

} // namespace ostrel
