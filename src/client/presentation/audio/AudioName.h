#pragma once

#include "engine/core/Enum.h"

namespace ostrel {

/// The sounds that the game asks for. Each is the child of that name under the `GameAudioManager`.
OSTREL_ENUM(AudioName, GameBgm, Visit, UIItemFlyDone, MessageBoxOpen, MessageBoxClose, TouristGate, ButtonOnClick,
            SuperMerge, Merge3To1, Merge5To2, MultiMerge, BeginDrag, HumanWorkStart, FogUnlock, GetRawMaterial, GetGold,
            GetBubbleReward, HumanRun, OpenBox, LevelUp, RemoveEntity, FeedFoodFly, FixDisplayZone, FixDisplayZoneDone,
            DisplayZone4To5, GetQuest, QuestComplet, VisitorPayMoney, ZooGetBoomBoomBoom, TouchBubble, BubbleFallDown,
            UIItemFlyCome);

/// The name of a sound, given either way: as an `AudioName`, or as a text from a table.
struct SoundName {
    SoundName(AudioName name) : text(EnumName(name)) {}
    SoundName(std::string name) : text(std::move(name)) {}
    SoundName(std::string_view name) : text(name) {}
    SoundName(const char* name) : text(name) {}

    std::string text;
};

} // namespace ostrel
