/*
 * Completes the progress records; the order of their field lists in the header fixes the delta and
 * file formats.
 */
#include "server/state/records/ProgressRecords.h"

#include "server/state/delta/RecordCodec.h"

namespace ostrel {

OSTREL_DEFINE_RECORD(DisplayZoneItem)
OSTREL_DEFINE_RECORD(LockFogState)
OSTREL_DEFINE_RECORD(RecipeState)
OSTREL_DEFINE_RECORD(HandbookItem)
OSTREL_DEFINE_RECORD(HealthyTreeSkillState)
OSTREL_DEFINE_RECORD(AdvertisementItemState)

} // namespace ostrel
