/*
 * Lists the dictionaries of the state document once and builds three things from that list: the
 * accessors of `State`, the server's holder and the client's mirror. A push carries no table
 * names, so both ends must be built from the same order and the same key and record types;
 * otherwise a reader takes one table's bytes for another's. Each table contributes three sections,
 * removed, added and changed, and one without changes still writes three zero counts.
 */
#pragma once

#include "server/state/delta/RecordTable.h"
#include "server/state/records/MailRecords.h"
#include "server/state/records/MapItemRecords.h"
#include "server/state/records/MissionRecords.h"
#include "server/state/records/ProgressRecords.h"

/// The dictionaries of the state document, in the order of the push.
#define OSTREL_STATE_TABLES(TABLE)                                                                                     \
    TABLE(std::string, AdvertisementItemState, AdItemStates)                                                           \
    TABLE(std::string, HealthyTreeSkillState, HealthyTreeSkillStates)                                                  \
    TABLE(std::string, RecipeState, RecipeStates)                                                                      \
    TABLE(int, MissionMessage, DailyMissions)                                                                          \
    TABLE(int, MissionMessage, UnlockMissions)                                                                         \
    TABLE(int, MissionMessage, AchievementMissions)                                                                    \
    TABLE(std::string, LockFogState, LockFogStates)                                                                    \
    TABLE(std::string, HandbookItem, HandbookItems)                                                                    \
    TABLE(int, MissionMessage, MainMissions)                                                                           \
    TABLE(int, MissionMessage, TreeNodeMissions)                                                                       \
    TABLE(int, TreeNodeItem, TreeNodeItems)                                                                            \
    TABLE(int, DailyMissionRewardMessage, DailyMissionRewards)                                                         \
    TABLE(int, PoolReawrd, DailyMissionShoppingBox)                                                                    \
    TABLE(std::string, DisplayZoneItem, DisplayZoneItems)                                                              \
    TABLE(int, ShoppingBoxPosition, ShoppingBoxPosition)                                                               \
    TABLE(int64_t, SystemMailItem, SystemMailItems)                                                                    \
    TABLE(int, FriendMailItem, FriendMailItems)

namespace ostrel {

/// Holds the server's dictionaries for `State`, and writes their push.
class StateMessageEx final : public PropertyNotifier<MarkableObject>, public IMessage {
    // Each table pairs the live dictionary with `sent`, and `Serialize` both compares the two and
    // brings `sent` up to date. A new record under key 7 travels as a removal and an addition, an
    // edited one as a change. A dictionary assigned whole is compared in the same way.
    OSTREL_TABLES(RecordTable, OSTREL_STATE_TABLES)
};

/// The client's mirror of the state document: the same dictionaries, observable. It must read every push, in order.
class StateMessage final : public PropertyNotifier<MarkableObject>, public IMessage {
    // If a push that adds key 7 is skipped, a later change to 7 finds no record and throws
    // `ArgumentError`. An addition for a key still present throws too.
    OSTREL_TABLES(MirrorTable, OSTREL_STATE_TABLES)
};

} // namespace ostrel
