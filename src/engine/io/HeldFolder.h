#pragma once

#include "engine/core/Errors.h"
#include "engine/io/Files.h"

#include <memory>
#include <mutex>

namespace ostrel {

class BackgroundFile;

/// The folder under a name is no longer the one that this copy of the game holds: another has taken its place.
class FolderReplacedError : public IoError {
public:
    using IoError::IoError;
};

/// The data folder that this copy of the game holds, known by its device and inode, so that no file of this copy
/// lands in another folder that has taken its place under the same name. Every writer into the data folder asks it
/// first. Any thread may call it.
class HeldFolder {
public:
    enum class Look { Held, Gone, Replaced };

    /// Holds what is there; where nothing is, what is there first.
    explicit HeldFolder(Path folder);
    HeldFolder(const HeldFolder&) = delete;
    ~HeldFolder();

    const Path& Location() const { return folder; }
    /// One look at the disk.
    Look LookAtIt() const;
    /// Throws `IoError` while the folder is gone, `FolderReplacedError` where another has taken its place.
    void RequireHeld() const;
    /// Counts the times that the folder has been made again, so that a write that failed in the one before is known.
    uint64_t Generation() const;
    /// The folder held, wherever it is now, for writes that must land in it. Throws `IoError` where it cannot be
    /// opened.
    std::unique_ptr<OpenFolder> Open() const;

    /// Makes the folder again where it has gone, holds the new one, and writes the files kept in it there again.
    /// True when it was made; throws `IoError` when it cannot be.
    bool MakeAgain();

    /// Writes those of the files kept in it that have gone from it there again, as a folder that has lost files needs.
    void WriteLostFilesAgain();

    /// The files whose last contents are written again when the folder is made again.
    void Keep(BackgroundFile& file);
    void Forget(BackgroundFile& file);

private:
    /// Holds whatever folder is there now; false where there is none.
    bool HoldPresent();

    const Path folder;
    mutable std::mutex lock;
    int descriptor = -1;
    bool known = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t generation = 0;
    std::vector<BackgroundFile*> kept;
};

} // namespace ostrel
