#pragma once

#include "gamedata/GameDataSet.h"

namespace ostrel {

/// Gives each map item the first level of its chain as `BaseItemID`, following merges, crop merges and maintenance,
/// and each result of a crop merge its crop as `SpecialCompositionID`. Where chains meet, the first in the table wins.
/// `items` are the rows that `data` has indexed.
void CheckTileMapBaseID(const GameDataSet& data, const List<Ref<TileMapItemData>>& items);

} // namespace ostrel
