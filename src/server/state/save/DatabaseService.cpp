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
    Preferences& preferences = Preferences::Instance();
    preferences.DeleteKeysWhere(BelongsToOneGame);
    preferences.SaveInBackground();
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
    SaveToJson(*playerDoc, PlayerDocPath);
    SaveToJson(*inventoryDoc, InventoryDocPath);
    SaveToJson(*stateDoc, StateDocPath);
    SaveToJson(versionDoc, VersionDocPath);
    SaveToJson(metadataDoc.value(), MetadataDocPath);
}

void DatabaseService::SaveDocuments() {
    const std::scoped_lock guard(passLock);
    // Until a save has been loaded or set aside, the files are not ours to write.
    if (!metadataDoc) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (Slot* slot : {&playerSlot, &inventorySlot, &stateSlot, &versionSlot}) {
        SaveIfMarked(*slot);
    }
    Guarded(nullptr, [this] { SaveToJson(*metadataDoc, MetadataDocPath); });
    const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - start;
    Debug("SaveDocuments cost: {0}ms", cost.count());
}

void DatabaseService::SaveIfMarked(Slot& slot) {
    std::unique_lock guard(snapshotLock);
    OptionalString snapshot = std::exchange(slot.snapshot, std::nullopt);
    guard.unlock();
    if (!snapshot) {
        return;
    }
    if (Guarded(nullptr, [&] { WriteFile(slot.path, *snapshot); })) {
        int64_t& counter = (*metadataDoc).*slot.counter;
        counter = std::min(counter, INT64_MAX - 1) + 1;
        return;
    }
    guard.lock();
    if (!slot.snapshot) {
        slot.snapshot = std::move(snapshot);
    }
}

void DatabaseService::WriteFile(const Path& path, std::string_view json) {
    // An earlier version is no backup: loading it would repeat the upgrade.
    const bool isVersion = path == VersionDocPath;
    folder.Write(path, json, isVersion ? SaveFolder::Backup::SameContents : SaveFolder::Backup::PreviousFile);
}

} // namespace ostrel
