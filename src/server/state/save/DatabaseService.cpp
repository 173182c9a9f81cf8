#include "server/state/save/DatabaseService.h"

#include "engine/io/Preferences.h"
#include "gamedata/DataManager.h"

#include <chrono>

namespace ostrel {

namespace {

constexpr std::string_view newUserDataPath = "Local/NewUserData";

/// The preferences that belong to one game, which a new player starts without: the lesson under way, the heart
/// lessons begun, the story tourists announced, where the map was looked at, and the merges counted for the analytics.
/// The rest belong to the device: sound, music, vibration and language, the server chosen at login, and the steps
/// that the analytics have been told of once, which go by the device's id, and that is kept as well.
constexpr std::array<std::string_view, 9> gameKeys = {"Ostrel.Tutorial.UnderWay",
                                                      "FirstHeartShopTutorialController",
                                                      "SecondHeartShopTutorialController",
                                                      "CameraDataRegister",
                                                      "CameraPosX",
                                                      "CameraPosY",
                                                      "CameraSize",
                                                      "merge_3",
                                                      "merge_5"};
/// Followed by an item's ID.
constexpr std::string_view storyTouristKey = "GetStoryTouristComing";

bool BelongsToOneGame(std::string_view key) {
    return std::ranges::find(gameKeys, key) != gameKeys.end() || key.starts_with(storyTouristKey);
}

AesCipher SaveCipher() {
    const Ref<EncryptionService> service = EncryptionService::Instance();
    if (!service) {
        throw InvalidOperationError("Saves need an EncryptionService in the scene");
    }
    return service->Codec();
}

} // namespace

DatabaseService::DatabaseService() : folder(App().HeldDataFolder(), SaveCipher()) {
    worker.Start();
    App().Phase(FramePhase::Drawing).Add(&DatabaseService::WakeAfterFrame);
}

void DatabaseService::WakeAfterFrame() {
    DatabaseService* database = App().Find<DatabaseService>();
    if (!database) {
        return;
    }
    if (database->markedInFrame) {
        database->markedInFrame = false;
        database->worker.DoWork();
    }
    // A long dialogue marks nothing, and a folder that went meanwhile is still to be made again soon. The worker looks,
    // so that this frame waits for no disk; on the unscaled clock, as a paused zoo goes on saving.
    const double now = App().Time().Unscaled();
    if (now >= database->nextLook) {
        database->nextLook = now + WorkerThread::LookInterval.count();
        database->worker.Look();
    }
}

bool DatabaseService::Load() {
    const std::scoped_lock guard(passLock);
    const bool isNew = !VerifyFile() || !LoadData();
    if (isNew) {
        StartNewPlayer();
    } else {
        folder.Found({VersionDocPath, PlayerDocPath, InventoryDocPath, StateDocPath, MetadataDocPath});
    }
    // What the files hold, for a folder that must be made again before these are next marked.
    playerSlot.written = Snapshot(*playerDoc);
    inventorySlot.written = Snapshot(*inventoryDoc);
    stateSlot.written = Snapshot(*stateDoc);
    versionSlot.written = Snapshot(versionDoc);
    return isNew;
}

bool DatabaseService::VerifyFile() const {
    // A version file that has gone is no reason to lose a zoo whose documents are all sound: see LoadDocuments.
    for (const Path& path : {PlayerDocPath, InventoryDocPath, StateDocPath}) {
        if (!SaveFolder::Exists(path) && !SaveFolder::Exists(GetBackupPath(path))) {
            Debug("File {0} not exist", path.string());
            return false;
        }
    }
    return true;
}

bool DatabaseService::LoadData() {
    try {
        if (LoadDocuments()) {
            return true;
        }
    } catch (const std::exception&) {
        Log::Warning("Save file corrupted");
    }
    Debug("Load data failed");
    return false;
}

bool DatabaseService::LoadDocuments() {
    const std::optional<Version> version = TryLoadFromJson<Version>(VersionDocPath);
    const std::optional<Version> backupVersion = TryLoadFromJson<Version>(GetBackupPath(VersionDocPath));
    const bool versionGone = !SaveFolder::Exists(VersionDocPath) && !SaveFolder::Exists(GetBackupPath(VersionDocPath));
    if (!version && !backupVersion && !versionGone) {
        return false;
    }
    if (version || backupVersion) {
        versionDoc = version ? *version : *backupVersion;
    } else {
        versionDoc.saveVersion = Version::CurrentVersion;
    }
    if (!version && backupVersion && !SaveFolder::Exists(VersionDocPath)) {
        Log::Error("File {0} is missing, and its backup is read", VersionDocPath.string());
    }
    if (!versionDoc.IsCurrent()) {
        return UpgradeSave();
    }

    playerDoc = LoadFromJson<Player>(PlayerDocPath);
    inventoryDoc = LoadFromJson<Inventory>(InventoryDocPath);
    stateDoc = LoadFromJson<State>(StateDocPath);
    if (!playerDoc || !inventoryDoc || !stateDoc) {
        return false;
    }
    const std::optional<Metadata> counters = LoadFromJson<Metadata>(MetadataDocPath);
    if (versionGone) {
        // Only a save whose other documents are all there and sound is taken for one of this version.
        if (!counters) {
            return false;
        }
        Log::Error("File {0} and its backup are missing, and the save is read as version {1}", VersionDocPath.string(),
                   Version::CurrentVersion);
    }
    metadataDoc = counters.value_or(Metadata());
    // No rule ever marks the version, so a copy that is lost or stale would stay so.
    if (!version || !backupVersion || !backupVersion->IsCurrent()) {
        MarkForSave(versionDoc);
    }
    return true;
}

Metadata DatabaseService::LoadMetadata() {
    return LoadFromJson<Metadata>(MetadataDocPath).value_or(Metadata());
}

bool DatabaseService::UpgradeSave() {
    Debug("UpgradeSave");
    if (!gameSaveManager.UpdateSave(*this, versionDoc.saveVersion)) {
        return false;
    }
    versionDoc.saveVersion = Version::CurrentVersion;
    MarkAll();
    return true;
}

void DatabaseService::StartNewPlayer() {
    const Ref<NewUserData> newUserData = DataManager::Instance().Load<NewUserData>(newUserDataPath);
    if (!newUserData) {
        throw DataError(Format("A new player needs the data {0}", newUserDataPath));
    }
    folder.SetAside({VersionDocPath, PlayerDocPath, InventoryDocPath, StateDocPath, MetadataDocPath});
    Preferences& preferences = Preferences::Instance();
    preferences.DeleteKeysWhere(BelongsToOneGame);
    preferences.Save();
    versionDoc = newUserData->version;
    playerDoc = newUserData->player;
    inventoryDoc = newUserData->inventory;
    stateDoc = newUserData->state;
    metadataDoc.emplace();
    MarkAll();
}

void DatabaseService::Mark(Slot& slot, std::string_view typeName, std::string snapshot) {
    Debug("Update {0}", typeName);
    {
        const std::scoped_lock guard(snapshotLock);
        slot.snapshot = std::move(snapshot);
    }
    markedInFrame = true;
}

void DatabaseService::MarkAll() {
    MarkForSave(versionDoc);
    MarkForSave(playerDoc);
    MarkForSave(inventoryDoc);
    MarkForSave(stateDoc);
}

void DatabaseService::UpdateAll() {
    MarkAll();
    SaveDocuments();
}

void DatabaseService::UpdateCloudStorageData() {
    const std::scoped_lock guard(passLock);
    folder.Write({ChangeOf(PlayerDocPath, Snapshot(*playerDoc)), ChangeOf(InventoryDocPath, Snapshot(*inventoryDoc)),
                  ChangeOf(StateDocPath, Snapshot(*stateDoc)), ChangeOf(VersionDocPath, Snapshot(versionDoc)),
                  ChangeOf(MetadataDocPath, Snapshot(metadataDoc.value()))});
}

bool DatabaseService::SaveDocuments() {
    const std::scoped_lock guard(passLock);
    // Until a save has been loaded or set aside, the files are not ours to write.
    if (!metadataDoc) {
        return true;
    }
    const auto start = std::chrono::steady_clock::now();

    List<Slot*> marked;
    {
        const std::scoped_lock snapshots(snapshotLock);
        for (Slot* slot : {&playerSlot, &inventorySlot, &stateSlot, &versionSlot}) {
            if (slot->snapshot) {
                slot->written = *std::exchange(slot->snapshot, std::nullopt);
                marked.Add(slot);
            }
        }
    }
    try {
        try {
            WritePass(marked);
        } catch (const IoError&) {
            // The folder may have gone in the middle of the pass, and then the next is written whole in a new one.
            if (!folder.IsGone()) {
                throw;
            }
            WritePass(marked);
        }
    } catch (const IoError& error) {
        // Marked again where no later mark has come, for the next pass to try.
        const std::scoped_lock snapshots(snapshotLock);
        for (Slot* slot : marked) {
            if (!slot->snapshot) {
                slot->snapshot = slot->written;
            }
        }
        const bool replaced = dynamic_cast<const FolderReplacedError*>(&error) != nullptr;
        const SaveReport before = Report();
        Tell(replaced ? SaveReport::Kind::FolderReplaced : SaveReport::Kind::Failing, error.Reason(), error.File());
        if (Report().serial != before.serial) {
            Log::Error(error.what());
        }
        return false;
    }
    const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - start;
    Debug("SaveDocuments cost: {0}ms", cost.count());
    return true;
}

void DatabaseService::WritePass(const List<Slot*>& marked) {
    // The documents of one pass are written together or not at all, with the counters that say so. The others go
    // with them, for a folder that must be made again or has lost a file: the folder decides.
    Metadata counters = *metadataDoc;
    List<SaveFolder::Change> changes;
    for (Slot* slot : {&playerSlot, &inventorySlot, &stateSlot, &versionSlot}) {
        const bool isMarked = marked.Contains(slot);
        if (isMarked) {
            int64_t& counter = counters.*slot->counter;
            counter = std::min(counter, INT64_MAX - 1) + 1;
        } else if (slot->written.empty()) {
            continue;
        }
        SaveFolder::Change change = ChangeOf(slot->path, slot->written);
        change.unchanged = !isMarked;
        changes.Add(std::move(change));
    }
    changes.Add(ChangeOf(MetadataDocPath, Snapshot(counters)));

    const SaveFolder::Made made = folder.Write(changes);
    *metadataDoc = counters;
    if (made == SaveFolder::Made::Folder) {
        Tell(SaveReport::Kind::FolderMade);
    } else if (made == SaveFolder::Made::Files) {
        Tell(SaveReport::Kind::FilesMade);
    } else if (Report().kind == SaveReport::Kind::Failing || Report().kind == SaveReport::Kind::FolderReplaced) {
        Log::Info("The game saves in {0} again", folder.Location().string());
        Tell(SaveReport::Kind::Saved);
    }
}

SaveReport DatabaseService::Report() const {
    const std::scoped_lock guard(reportLock);
    return report;
}

void DatabaseService::Tell(SaveReport::Kind kind, std::string reason, std::string file) {
    const std::scoped_lock guard(reportLock);
    // A pass that fails as the one before tells nobody again; a folder or files made again are news each time.
    const bool made = kind == SaveReport::Kind::FolderMade || kind == SaveReport::Kind::FilesMade;
    if (report.kind == kind && report.reason == reason && report.file == file && !made) {
        return;
    }
    report.kind = kind;
    report.folder = folder.Location().string();
    report.reason = std::move(reason);
    report.file = std::move(file);
    ++report.serial;
}

SaveFolder::Change DatabaseService::ChangeOf(const Path& path, std::string json) const {
    // An earlier version is no backup: loading it would repeat the upgrade.
    const bool isVersion = path == VersionDocPath;
    return {path, std::move(json), isVersion ? SaveFolder::Backup::SameContents : SaveFolder::Backup::PreviousFile};
}

void DatabaseService::WriteFile(const Path& path, std::string_view json) {
    const SaveFolder::Change change = ChangeOf(path, std::string(json));
    folder.Write(change.path, change.json, change.backup);
}

} // namespace ostrel
