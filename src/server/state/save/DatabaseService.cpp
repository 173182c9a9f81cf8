#include "server/state/save/DatabaseService.h"

#include "gamedata/DataManager.h"

#include <chrono>

namespace ostrel {

namespace {

constexpr std::string_view newUserDataPath = "Local/NewUserData";

AesCipher SaveCipher() {
    const Ref<EncryptionService> service = EncryptionService::Instance();
    if (!service) {
        throw InvalidOperationError("Saves need an EncryptionService in the scene");
    }
    return service->Codec();
}

} // namespace

DatabaseService::DatabaseService() : folder(App().DataFolder(), SaveCipher()) {
    worker.Start();
}

bool DatabaseService::Load() {
    const std::scoped_lock guard(passLock);
    if (VerifyFile() && LoadData()) {
        return false;
    }
    StartNewPlayer();
    return true;
}

bool DatabaseService::VerifyFile() const {
    for (const Path& path : {VersionDocPath, PlayerDocPath, InventoryDocPath, StateDocPath}) {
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
    if (!version && !backupVersion) {
        return false;
    }
    versionDoc = version ? *version : *backupVersion;
    if (!versionDoc.IsCurrent()) {
        return UpgradeSave();
    }

    playerDoc = LoadFromJson<Player>(PlayerDocPath);
    inventoryDoc = LoadFromJson<Inventory>(InventoryDocPath);
    stateDoc = LoadFromJson<State>(StateDocPath);
    if (!playerDoc || !inventoryDoc || !stateDoc) {
        return false;
    }
    metadataDoc = LoadMetadata();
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
    worker.DoWork();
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

    // The documents of one pass are written together or not at all, with the counters that say so.
    List<Slot*> taken;
    List<SaveFolder::Change> changes;
    Metadata counters = *metadataDoc;
    {
        const std::scoped_lock snapshots(snapshotLock);
        for (Slot* slot : {&playerSlot, &inventorySlot, &stateSlot, &versionSlot}) {
            if (slot->snapshot) {
                int64_t& counter = counters.*slot->counter;
                counter = std::min(counter, INT64_MAX - 1) + 1;
                changes.Add(ChangeOf(slot->path, *std::exchange(slot->snapshot, std::nullopt)));
                taken.Add(slot);
            }
        }
    }
    changes.Add(ChangeOf(MetadataDocPath, Snapshot(counters)));

    try {
        const bool made = folder.Write(changes);
        *metadataDoc = counters;
        if (made) {
            Tell(SaveReport::Kind::FolderMade);
        } else if (Report().kind == SaveReport::Kind::Failing || Report().kind == SaveReport::Kind::FolderReplaced) {
            Log::Info("The game saves in {0} again", folder.Location().string());
            Tell(SaveReport::Kind::Saved);
        }
    } catch (const IoError& error) {
        // Put back what no later mark has replaced, for the next pass to try again.
        const std::scoped_lock snapshots(snapshotLock);
        for (int i = 0; i < taken.Count(); ++i) {
            if (!taken[i]->snapshot) {
                taken[i]->snapshot = std::move(changes[i].json);
            }
        }
        const bool replaced = dynamic_cast<const FolderReplacedError*>(&error) != nullptr;
        const SaveReport before = Report();
        Tell(replaced ? SaveReport::Kind::FolderReplaced : SaveReport::Kind::Failing, error.Reason());
        if (Report().serial != before.serial) {
            Log::Error(error.what());
        }
        return false;
    }
    const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - start;
    Debug("SaveDocuments cost: {0}ms", cost.count());
    return true;
}

SaveReport DatabaseService::Report() const {
    const std::scoped_lock guard(reportLock);
    return report;
}

void DatabaseService::Tell(SaveReport::Kind kind, std::string reason) {
    const std::scoped_lock guard(reportLock);
    // A pass that fails as the one before tells nobody again; a folder made again is news each time.
    if (report.kind == kind && report.reason == reason && kind != SaveReport::Kind::FolderMade) {
        return;
    }
    report.kind = kind;
    report.folder = folder.Location().string();
    report.reason = std::move(reason);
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
