/*
 * Completes the records of missions, daily rewards, the box and tree nodes for serialization.
 */
#include "server/state/records/MissionRecords.h"

#include "server/state/delta/RecordCodec.h"

namespace ostrel {

OSTREL_DEFINE_RECORD(MissionMessage)
OSTREL_DEFINE_RECORD(DailyMissionRewardMessage)
OSTREL_DEFINE_RECORD(ShoppingBoxPosition)
OSTREL_DEFINE_RECORD(TreeNodeItem)

} // namespace ostrel
