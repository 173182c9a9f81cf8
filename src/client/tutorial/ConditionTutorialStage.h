#pragma once

#include <cstdint>

namespace ostrel {

/// The stages of the tutorial. Each is a bit of the saved word that says which are complete, and missions name a stage
/// by the index of its bit.
enum class ConditionTutorialStage : uint64_t {
    None = 0,
    FirstEnterLevel = 1 << 0,
    Compose3To1 = 1 << 1,
    FixDisplayZone = 1 << 2,
    DisplayAnimal = 1 << 3,
    UnlockFog1 = 1 << 4,
    CollectTile = 1 << 5,
    OpenBox1 = 1 << 6,
    CleanAnimalPollution = 1 << 7,
    UnlockFog2 = 1 << 8,
    Compose5To2 = 1 << 9,
    FeedAnimal = 1 << 10,
    TouristVisit = 1 << 11,
    Handbook = 1 << 12,
    ExpandDisplayZone = 1 << 13,
    DisplayableEntityMission = 1 << 14,
    OpenBox2 = 1 << 15,
    RawIndicatorHint = 1 << 16,
    SuperMerge = 1 << 17,
    DailyMission = 1 << 18,
    FirstHeartShop = 1 << 19,
    CollectFix = 1 << 20,
    SecondHeartShop = 1 << 21,
    NutritionRoom = 1 << 22,
};

} // namespace ostrel
