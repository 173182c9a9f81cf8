#pragma once

#include "engine/core/Enum.h"

namespace ostrel {

/// The steps of the tutorials. The text of each has the key "Tutorial." + its name.
OSTREL_ENUM(GuideStepType, None, Dialogue_1, CameraMoveAnim_1, Dialogue_2, CameraMoveAnim_2, Dialogue_3, Compose3To1,
            DisplayZoneFocus1, RefreshMainMission, FixDisplayZone, DisplayAnimal, FogFocus1, UnlockFog1,
            FocusCollectTile, CollectTile, BoxFocus1, BoxOpen1, CleanAnimalPollution, FogFocus2, UnlockFog2,
            Compose5To2, FeedAnimal_AnimalFocus1, FeedAnimal_AnimalOrder1, FeedAnimal_MakeOrder1,
            FeedAnimal_FindBananaCropButton, FeedAnimal_FindBananaCrop, FeedAnimal_Reap, FeedAnimal_CollectAll,
            FeedAnimal_AnimalFocus2, FeedAnimal_AnimalOrder2, FeedAnimal_MakeOrder2, FeedAnimal_OrderAccelerate,
            FeedAnimal_Feed, FeedAnimal_FeedDone = 52, FeedAnimal_GetHealthy, TouristVisit_HintBubble = 33,
            TouristVisit_YesCommand, TouristVisit_AnteroomBubble, Handbook_Open, Handbook_ClaimReward,
            DisplayZoneFocus2, ExpandDisplayZone, DisplayableEntityMission, BoxMainMission, BoxMissionLead, BoxFocus2,
            BoxOpen2, RawIndicatorHint, SuperMerge, DailyMission, EnterAddHeart1, AddHeart, CollectFix, EnterAddHeart2,
            NutritionRoom = 54);

} // namespace ostrel
