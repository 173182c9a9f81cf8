#pragma once

#include "gamedata/GameDataSet.h"

/// What a crate holds.
namespace ostrel::AirdropRewards {

/// That of the row which fits the player's level, buildings and opened land most closely; null when none fits.
Row<RewardPackageItemData> ChoosePackage();
/// One map item, by the weights of the package's first entry at the player's world level. None when the tables do not
/// allow a draw, which leaves the whole package to the server.
OptionalString DrawItem(const RewardPackageItemData& package);

} // namespace ostrel::AirdropRewards
