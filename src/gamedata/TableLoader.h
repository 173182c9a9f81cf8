#pragma once

#include "gamedata/GameDataSet.h"

namespace ostrel {

/// Reads every table through `DataManager`, indexes it, and works out what the files leave to be derived.
/// Throws `DataError`, naming the file and the row.
GameDataSet LoadData();

} // namespace ostrel
