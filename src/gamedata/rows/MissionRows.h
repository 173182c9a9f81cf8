#pragma once

#include "gamedata/Rewards.h"

// A mission counts one kind of event; the `KPIConfig` of that kind says how it counts and when it is done.

namespace ostrel {

struct KPIConfig : Object {
    OSTREL_OBJECT(KPIConfig, Object)

    KPIType Type = KPIType::None;
    KPIValueOperation Operation = KPIValueOperation::Add;
    KPICompleteFunction Function = KPICompleteFunction::Never;
    KPICategory Category = KPICategory::Game;
    KPIType RelatedType = KPIType::None;
    std::string Description;
};

struct MissionItemData : Object {
    OSTREL_OBJECT(MissionItemData, Object)

    int MissionID = 0;
    std::string IconName;
    std::string AchievmentName;
    std::string Description;
    std::string ShortDesc;
    KPIType Type = KPIType::None;
    int SortOrder = 0;
    int InitialValue = 0;
    int TargetValue = 0;
    int DisPlayTargetValue = 0; // Shown once the target is reached.
    int TargetID = 0;           // The `MissionValue` that an event must carry; 0 for any.
    List<Reward> Rewards;
    MissionCategory Category = MissionCategory::Unlock;
    std::string RewardDetailIcon;
    std::string StartTutorialStepID;
    std::string EndTutorialStepID;
};

struct MainMissionItemData : MissionItemData {
    OSTREL_OBJECT(MainMissionItemData, MissionItemData)

    List<int> UnlockMissionIDs; // All must be completed first.
    int PrevMissionID = 0;      // Must be claimed first; 0 for none.
    std::string StartDialogueID;
    std::string EndDialogueID;
    int NextMissionID = 0; // Set by loading, from the others' `PrevMissionID`.
};

struct DailyMissionData : MissionItemData {
    OSTREL_OBJECT(DailyMissionData, MissionItemData)

    float Weight = 0;
};

/// The reward for finishing a day's missions.
struct DailyTotalRewardData : Object {
    OSTREL_OBJECT(DailyTotalRewardData, Object)

    std::string ItemID;
    std::string Name;
    std::string IconName;
    ostrel::Reward Reward;
    int CompleteConsuem = 0; // Diamonds that claim it for an unfinished day.
};

} // namespace ostrel
