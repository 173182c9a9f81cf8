#pragma once

#include "server/state/save/GameSaveManager.h"
#include "server/state/save/SaveFolder.h"
#include "server/state/save/SaveHelper.h"
#include "server/state/save/WorkerThread.h"

namespace ostrel {

/// How saving goes, as the player is to be told of it. It changes with `serial`.
struct SaveReport {
    enum class Kind {
        /// Written, after a time when it was not.
        Saved,
        /// Every pass fails, for `reason`.
        Failing,
        /// Another folder has taken the place of the one that this copy locked, and is left alone.
        FolderReplaced,
        /// The folder had gone, and was made again and written.
        FolderMade,
        /// A file of the save had gone from the folder, and the whole save was written again.
        FilesMade,
    };

    Kind kind = Kind::Saved;
    /// The data folder.
    std::string folder;
    /// The system's words for why, where it gave some.
    std::string reason;
    /// The file that stands in the way, where the trouble is one file's.
    std::string file;
    int64_t serial = 0;
};

/// Owns the player's documents: loads them at the start, and has a thread of its own write those that are marked.
/// That thread sees only the text of a document, taken at the mark, so a later change waits for the next mark.
class DatabaseService : public Service<DatabaseService> {
public:
    /// Needs an `EncryptionService` in the scene. Throws `IoError` when another copy of the game has the save.
    DatabaseService();

    /// True when the player is new, as there was no save or none that could be used. Such a save is kept aside.
    bool Load();

    const Ref<Player>& FindPlayer() const { return playerDoc; }
    const Ref<Inventory>& FindInventory() const { return inventoryDoc; }
    const Ref<State>& FindState() const { return stateDoc; }

    /// These return at once. The worker is woken at the end of the frame, so that all that one frame marks is written
    /// in one pass. A pass whose files cannot all be written writes none, is logged once, and is tried again with the
    /// next mark of any document, and every few seconds meanwhile. With nothing marked, the worker still looks every
    /// few seconds whether the folder has gone, and then makes it again and writes the whole save.
    void MarkForSave(const Ref<Player>& document) { Mark(playerSlot, "Player", Snapshot(*document)); }
    void MarkForSave(const Ref<Inventory>& document) { Mark(inventorySlot, "Inventory", Snapshot(*document)); }
    void MarkForSave(const Ref<State>& document) { Mark(stateSlot, "State", Snapshot(*document)); }
    void MarkForSave(const Version& document) { Mark(versionSlot, "Version", Snapshot(document)); }

    /// Marks every document, and returns when they have been written.
    void UpdateAll();
    /// Writes all five files on this thread, without counting the writes.
    void UpdateCloudStorageData();
    /// Returns when all that is marked has been written. The worker writes nothing after it.
    void Shutdown() { worker.Stop(); }

    /// Both write a file and its backup on this thread.
    template <class T>
    void SaveToJson(const T& document, const Path& path) {
        WriteFile(path, Snapshot(document));
    }
    template <class T>
    void SaveToJsonAsync(const T& document, const Path& path) {
        SaveToJson(document, path);
    }

    static Path GetBackupPath(const Path& path) { return SaveFolder::BackupPath(path); }

    /// Any thread may ask.
    SaveReport Report() const;

    /// From the file, or else from its backup.
    template <class T>
    SaveHelper::Loaded<T> LoadFromJson(const Path& path) {
        if (SaveHelper::Loaded<T> document = TryLoadFromJson<T>(path)) {
            return document;
        }
        SaveHelper::Loaded<T> backup = TryLoadFromJson<T>(GetBackupPath(path));
        if (backup && !SaveFolder::Exists(path)) {
            Log::Error("File {0} is missing, and its backup is read", path.string());
        }
        return backup;
    }
    /// A file that is not there is no error.
    template <class T>
    SaveHelper::Loaded<T> TryLoadFromJson(const Path& path) {
        if (!SaveFolder::Exists(path)) {
            return {};
        }
        const SaveHelper::Loaded<T> document = SaveHelper::Load<T>(path, folder.Cipher());
        if (!document) {
            folder.Reject(path);
        }
        return document;
    }
    /// Counters that are lost start again from 0; they are not worth a game.
    Metadata LoadMetadata();

    const Path PlayerDocPath = App().DataFolder() / "Player.json";
    const Path InventoryDocPath = App().DataFolder() / "Inventory.json";
    const Path StateDocPath = App().DataFolder() / "State.json";
    const Path VersionDocPath = App().DataFolder() / "Version.json";
    const Path MetadataDocPath = App().DataFolder() / "Metadata.json";

    Ref<Player> playerDoc;
    Ref<Inventory> inventoryDoc;
    Ref<State> stateDoc;
    Version versionDoc;
    /// The worker's, from `Load` until `Shutdown`.
    std::optional<Metadata> metadataDoc;

    /// Set it before `Load`.
    bool enableDebug = false;

private:
    /// A document on its way to its file.
    struct Slot {
        const Path& path;
        int64_t Metadata::*counter;
        /// The text that waits to be written.
        OptionalString snapshot;
        /// The text that the file holds, or is to hold once a pass that failed is written: a folder made again gets
        /// every document.
        std::string written;
    };

    template <class T>
    static std::string Snapshot(const T& document) {
        return JsonExtension::ToJson(document, SaveHelper::SaveOptions);
    }

    template <class... Args>
    void Debug(std::string_view pattern, const Args&... args) const {
        if (enableDebug) {
            Log::Info(pattern, args...);
        }
    }

    bool VerifyFile() const;
    bool LoadData();
    bool LoadDocuments();
    bool UpgradeSave();
    void StartNewPlayer();

    void Mark(Slot& slot, std::string_view typeName, std::string snapshot);
    static void WakeAfterFrame();
    void MarkAll();
    /// False when the pass failed.
    bool SaveDocuments();
    /// Throws `IoError`.
    void WritePass(const List<Slot*>& marked);
    SaveFolder::Change ChangeOf(const Path& path, std::string json) const;
    void WriteFile(const Path& path, std::string_view json);
    void Tell(SaveReport::Kind kind, std::string reason = {}, std::string file = {});

    SaveFolder folder;
    GameSaveManager gameSaveManager;

    /// Keeps passes apart, and guards the metadata. It is taken before `snapshotLock`.
    std::mutex passLock;
    std::mutex snapshotLock;
    Slot playerSlot{PlayerDocPath, &Metadata::playerDocVersion};
    Slot inventorySlot{InventoryDocPath, &Metadata::inventoryDocVersion};
    Slot stateSlot{StateDocPath, &Metadata::stateDocVersion};
    Slot versionSlot{VersionDocPath, &Metadata::versionDocVersion};

    /// The main thread's.
    bool markedInFrame = false;
    double nextLook = 0;

    mutable std::mutex reportLock;
    SaveReport report;

    /// Last, so that it has ended before anything that it uses goes.
    WorkerThread worker{[this] { return SaveDocuments(); }, [this] { return folder.IsAmiss(); }};
};

} // namespace ostrel
