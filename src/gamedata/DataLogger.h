#pragma once

#include "framework/logging/EngineLogger.h"

namespace ostrel {

/// Takes the warnings of loading and of the look-ups.
inline const EngineLogger dataLogger("Ostrel.GameDataSet");

} // namespace ostrel
