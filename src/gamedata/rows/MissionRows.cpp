/*
 * Registers the fields of the missions, of the configuration that says how their events count, and
 * of the daily total reward. Main and daily missions list only what they add to `MissionItemData`.
 */
#include "gamedata/rows/MissionRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(KPIConfig) {
    OSTREL_FIELDS(Type, Operation, Function, Category, RelatedType, Description);
}

OSTREL_REFLECT(MissionItemData) {
    OSTREL_FIELDS(MissionID, IconName, AchievmentName, Description, ShortDesc, Type, SortOrder, InitialValue,
                  TargetValue, DisPlayTargetValue, TargetID, Rewards, Category, RewardDetailIcon, StartTutorialStepID,
                  EndTutorialStepID);
}

// `NextMissionID` is registered although loading sets it from the other missions' `PrevMissionID`,
// so that link is the one to edit.
OSTREL_REFLECT(MainMissionItemData) {
    OSTREL_FIELDS(UnlockMissionIDs, PrevMissionID, StartDialogueID, EndDialogueID, NextMissionID);
}

OSTREL_REFLECT(DailyMissionData) {
    OSTREL_FIELDS(Weight);
}

OSTREL_REFLECT(DailyTotalRewardData) {
    OSTREL_FIELDS(ItemID, Name, IconName, Reward, CompleteConsuem);
}

} // namespace ostrel
