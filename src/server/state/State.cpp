/*
 * Saves the progress document, writes its push and derives the food level from the fog entries,
 * all through the dictionaries that `message` holds.
 */
#include "server/state/State.h"

#include "server/state/WorldLine.h"
#include "server/state/delta/RecordCodec.h"

namespace ostrel {

OSTREL_REFLECT(State) {
    OSTREL_SAVED(TutorialState, TutorialFlag);
    // The order of the file, which is not quite that of the push.
    OSTREL_SAVED(AdItemStates, HealthyTreeSkillStates, RecipeStates, DailyMissions, UnlockMissions, AchievementMissions,
                 LockFogStates, HandbookItems, MainMissions, TreeNodeItems, TreeNodeMissions, DailyMissionRewards,
                 DisplayZoneItems, DailyMissionShoppingBox, ShoppingBoxPosition, SystemMailItems, FriendMailItems);
}

int State::GetFoodWorldLineLv() const {
    const auto isOpen = [](const auto& entry) { return entry.second->Unlock(); };
    // With three entries open every step is measured against 3, whatever item it names. The filter
    // dereferences each record, so none may be null.
    const int opened = static_cast<int>(std::ranges::count_if(LockFogStates(), isOpen));
    return WorldLine::Level(RewardLineType::Food, [=](std::string_view) { return opened; });
}

BitBuffer State::GetMessageBuffer() {
    BitBuffer buffer;
    message->Serialize(buffer);
    return buffer;
}

} // namespace ostrel
