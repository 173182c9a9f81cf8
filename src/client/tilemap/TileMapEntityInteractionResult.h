#pragma once

#include "engine/core/Enum.h"

namespace ostrel {

/// What it means to let go of an item somewhere. The jobs for a keeper are in the order of `HumanTaskType`.
OSTREL_ENUM(TileMapEntityInteractionResult, None, Hang, Return, PutNearestEmpty, Put, ShovePut, Exchange, TryMerge,
            AllotMaintainTask, AllotUprootTask, AllotCollect1Task, AllotCollect2Task, AllotCollect3Task,
            AllotCollect4Task, AllotFixTask, AllotCleanTask, AllotCombineLandscapeTask, Eat, Display, TryPutInNutrition,
            TouristAreaPut, Destroy);

} // namespace ostrel
