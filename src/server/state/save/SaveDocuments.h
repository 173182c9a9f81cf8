#pragma once

#include "server/state/Inventory.h"
#include "server/state/Player.h"
#include "server/state/State.h"

// What a save holds besides the three documents of the game, and what a new one starts from.

namespace ostrel {

/// The layout that a save has.
struct Version {
    static constexpr std::string_view CurrentVersion = "1.0.5";

    NullableString saveVersion;
    OSTREL_STRUCT(saveVersion)

    bool IsCurrent() const { return saveVersion == CurrentVersion; }
};

/// How often each file has been written. It is plain data, since the save worker changes it.
struct Metadata {
    int64_t playerDocVersion = 0;
    int64_t inventoryDocVersion = 0;
    int64_t stateDocVersion = 0;
    int64_t versionDocVersion = 0;
    OSTREL_STRUCT(playerDocVersion, inventoryDocVersion, stateDocVersion, versionDocVersion)
};

/// The documents of a new player, as the game's data gives them.
class NewUserData final : public Object {
    OSTREL_OBJECT(NewUserData, Object)
public:
    Ref<Player> player = New<Player>();
    Ref<Inventory> inventory = New<Inventory>();
    Ref<State> state = New<State>();
    Version version;
};

} // namespace ostrel
