#pragma once

#include "server/state/save/SaveDocuments.h"

#include <memory>

namespace ostrel {

class DatabaseService;

/// One layout that saves have had.
class IGameSave {
public:
    virtual ~IGameSave() = default;

    virtual std::string_view VersionString() const = 0;
    /// Reads stored documents of this version.
    virtual void Load(DatabaseService& database) = 0;
    /// Turns the documents of the version before into its own; false when it cannot.
    virtual bool UpgradeFrom(const IGameSave& previous) = 0;
    /// Installs copies of its documents.
    virtual void Setup(DatabaseService& database) const = 0;
};

/// Brings an older save up to date, one version after the other.
class GameSaveManager {
public:
    GameSaveManager();

    /// Loads, upgrades and installs the save. False for a version that is not known or cannot be upgraded.
    bool UpdateSave(DatabaseService& database, std::string_view versionString);

private:
    /// Oldest first.
    List<std::unique_ptr<IGameSave>> versionList;
};

} // namespace ostrel
