#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/io/Crypto.h"

#include <mutex>

namespace ostrel {

/// The save files on disk, each with its backup. It sees to it that no write, failed or cut short, and no fresh
/// start costs the last good copy of anything. Any thread may call it.
class SaveFolder {
public:
    /// What a write leaves as the backup.
    enum class Backup { PreviousFile, SameContents };

    /// Throws `IoError` when another copy of the game has the folder.
    SaveFolder(Path folder, AesCipher cipher);

    const AesCipher& Cipher() const { return cipher; }

    /// The same name with "_" before it.
    static Path BackupPath(const Path& path);
    /// Also true for a file that cannot be looked at for the moment.
    static bool Exists(const Path& path);

    /// Throws `IoError`, and then the file is as it was.
    void Write(const Path& path, std::string_view json, Backup backup);

    /// Notes that a file did not load, so that it never takes the place of the backup that did.
    void Reject(const Path& path);

    /// Moves those of the files and their backups that exist into a new subfolder, and logs its name.
    /// One that cannot be moved is never written in this run.
    void SetAside(const List<Path>& paths);

private:
    /// The present contents of a file, where they are fit to be its backup.
    std::optional<std::string> ReadIfSound(const Path& path) const;
    /// Empty when none can be made.
    Path MakeSubfolder() const;

    const Path folder;
    const AesCipher cipher;
    const FolderLock claim;

    std::mutex lock;
    OrderedSet<std::string> rejected;
    OrderedSet<std::string> untouchable;
};

} // namespace ostrel
