#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/io/Crypto.h"
#include "engine/io/HeldFolder.h"

#include <mutex>

namespace ostrel {

/// The save files on disk, each with its backup. It sees to it that no write, failed or cut short, and no fresh
/// start costs the last good copy of anything, and that the files of one pass are never torn apart. Any thread may
/// call it.
class SaveFolder {
public:
    /// What a write leaves as the backup.
    enum class Backup { PreviousFile, SameContents };

    /// One file of a pass.
    struct Change {
        Path path;
        std::string json;
        Backup backup = Backup::PreviousFile;
        /// Written only where the pass must be whole: it holds what the file held already.
        bool unchanged = false;
    };

    /// What a pass wrote besides the files that had changed.
    enum class Made {
        /// Only those.
        Nothing,
        /// The folder had gone: it was made again, and every file written into it.
        Folder,
        /// A file of the save had gone from the folder, and every file was written again.
        Files,
    };

    /// Throws `IoError` when another copy of the game has the folder. Finishes a pass that a crash cut short.
    /// `held` must outlive it.
    SaveFolder(HeldFolder& held, AesCipher cipher);
    /// On a folder that it holds by itself, as another copy of the game would.
    SaveFolder(Path folder, AesCipher cipher);

    const AesCipher& Cipher() const { return cipher; }
    const Path& Location() const { return folder; }
    /// Whether the folder has gone, so that the next pass makes it again.
    bool IsGone() const { return held.LookAtIt() == HeldFolder::Look::Gone; }
    /// Whether the folder has gone, another has taken its place, or a file that this folder put in place or found at
    /// the start has gone from it: a few looks at the disk.
    bool IsAmiss() const;
    /// Notes the files of a save found at the start, so that one that goes later is written again.
    void Found(const List<Path>& paths);

    /// The same name with "_" before it.
    static Path BackupPath(const Path& path);
    /// Also true for a file that cannot be looked at for the moment.
    static bool Exists(const Path& path);

    /// Writes every file of a pass and its backup, or else none: it stages them all before it renames any. The
    /// unchanged files are written too where the folder had to be made again or a file of the save has gone from it,
    /// so that the folder holds the whole save. Throws `IoError`, and then every file is as it was, or a list is left
    /// by which the next pass or start puts the rest of this one in place; `FolderReplacedError` where another folder
    /// has taken the place of the one locked.
    Made Write(const List<Change>& changes);
    Made Write(const Path& path, std::string_view json, Backup backup) {
        return Write({Change{path, std::string(json), backup}});
    }

    /// Notes that a file did not load, so that it never takes the place of the backup that did.
    void Reject(const Path& path);

    /// Moves those of the files and their backups that exist into a new subfolder, and logs its name.
    /// One that cannot be moved is never written in this run.
    void SetAside(const List<Path>& paths);

private:
    /// The present contents of a file, where they are fit to be its backup.
    std::optional<std::string> ReadIfSound(const OpenFolder& open, const Path& name) const;
    /// Empty when none can be made.
    Path MakeSubfolder() const;
    /// Makes the folder and locks it where it has gone; refuses one that has taken its place. True when made.
    bool ClaimFolder();
    /// Renames into place what a pass cut short by a crash or a refused rename had staged. Throws `IoError` where a
    /// file that is there with its code cannot be renamed, and then keeps the list.
    void FinishCutPass(const OpenFolder& open);
    void FinishAtStart();
    /// Whether a file that was put in place or found has gone. Under the lock.
    bool LostAFile() const;

    std::unique_ptr<HeldFolder> ownHold;
    HeldFolder& held;
    const Path folder;
    const AesCipher cipher;
    std::optional<FolderLock> claim;

    mutable std::mutex lock;
    OrderedSet<std::string> rejected;
    OrderedSet<std::string> untouchable;
    /// The names of the files of the save that are in the folder, as far as this copy knows.
    OrderedSet<std::string> placed;
};

} // namespace ostrel
