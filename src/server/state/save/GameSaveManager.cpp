/*
 * Brings a stored save to the newest layout through a chain of versions. Only the entry that
 * matches the stored version string reads files; each later entry builds its documents from the
 * entry before it, in memory, and the last one hands copies to the database.
 */
#include "server/state/save/GameSaveManager.h"

#include "engine/io/Preferences.h"
#include "server/state/save/DatabaseService.h"

namespace ostrel {

namespace {

/// A version whose files today's document classes can read.
class DocumentSave : public IGameSave {
public:
    void Load(DatabaseService& database) override {
        playerDoc = database.LoadFromJson<Player>(database.PlayerDocPath);
        inventoryDoc = database.LoadFromJson<Inventory>(database.InventoryDocPath);
        stateDoc = database.LoadFromJson<State>(database.StateDocPath);
        metadataDoc = database.LoadMetadata();
    }

    void Setup(DatabaseService& database) const override {
        // Cloned because the version list keeps its own documents for as long as the manager
        // lives; changes made in play must not reach them.
        database.playerDoc = JsonExtension::Clone(playerDoc);
        database.inventoryDoc = JsonExtension::Clone(inventoryDoc);
        database.stateDoc = JsonExtension::Clone(stateDoc);
        database.metadataDoc = metadataDoc;
    }

    Ref<Player> playerDoc;
    Ref<Inventory> inventoryDoc;
    Ref<State> stateDoc;
    Metadata metadataDoc;
};

class GameSaveV104 final : public DocumentSave {
public:
    std::string_view VersionString() const override { return "1.0.4"; }
    bool UpgradeFrom(const IGameSave&) override { return true; }
};

/// Nothing of an older game carries over: it starts afresh, preferences and all.
class GameSaveV105 final : public DocumentSave {
public:
    std::string_view VersionString() const override { return "1.0.5"; }

    bool UpgradeFrom(const IGameSave& previous) override {
        // Accepts only the version directly before it, so a version added between the two needs
        // its own step here.
        const auto* older = dynamic_cast<const GameSaveV104*>(&previous);
        if (!older) {
            return false;
        }
        // The write counters are the one thing taken over from the older save.
        metadataDoc = older->metadataDoc;
        playerDoc = New<Player>();
        playerDoc->HeartState()->SetAmount(startingHearts);
        playerDoc->HeartState()->SetCapacity(startingHearts);
        inventoryDoc = New<Inventory>();
        stateDoc = New<State>();
        stateDoc->SetTutorialState(1);
        Preferences::Instance().DeleteAll();
        return true;
    }

private:
    static constexpr int startingHearts = 79;
};

} // namespace

GameSaveManager::GameSaveManager() {
    // The order matters: `UpdateSave` gives each entry its left neighbour to upgrade from, and
    // installs the last.
    versionList.Add(std::make_unique<GameSaveV104>());
    versionList.Add(std::make_unique<GameSaveV105>());
}

bool GameSaveManager::UpdateSave(DatabaseService& database, std::string_view versionString) {
    const int stored = versionList.IndexWhere([&](const auto& save) { return save->VersionString() == versionString; });
    if (stored < 0) {
        return false;
    }
    versionList[stored]->Load(database);
    // A stored "1.0.4" is entry 0, so entry 1 upgrades from it. A stored "1.0.5" is entry 1, so
    // the loop does not run and the documents are installed as loaded.
    for (int i = stored + 1; i < versionList.Count(); ++i) {
        const IGameSave& previous = *versionList[i - 1];
        IGameSave& next = *versionList[i];
        if (!next.UpgradeFrom(previous)) {
            Log::Error("Update save failed. from {0} to {1}", previous.VersionString(), next.VersionString());
            // `Setup` has not run yet, so the database receives no half-upgraded documents.
            return false;
        }
        Log::Info("Update save files. from {0} to {1}", previous.VersionString(), next.VersionString());
    }
    versionList.Last()->Setup(database);
    return true;
}

} // namespace ostrel
