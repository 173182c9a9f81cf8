/*
 * Completes the two mail records and builds an unread letter of the game itself from its data row.
 * The constructor fills the fields directly, so no setter marks or notifies, and `HasGetReward`,
 * left out, starts false.
 */
#include "server/state/records/MailRecords.h"

#include "gamedata/rows/StoryRows.h"
#include "server/state/delta/RecordCodec.h"

namespace ostrel {

OSTREL_DEFINE_RECORD(SystemMailItem)
OSTREL_DEFINE_RECORD(FriendMailItem)

SystemMailItem::SystemMailItem(int64_t instanceID, DateTime sendTime, NullableString rewardPackage,
                               const Row<NativeSystemMailItemData>& mail, int mailID)
    : fields{.InstanceID = instanceID,
             .ItemId = mailID,
             .MailType = SysteMailType::Native,
             .SendTime = sendTime,
             .Tittle = mail->Tittle,
             .Description = mail->Description,
             .NewFlag = true,
             .RewardsPool = std::move(rewardPackage)} {}

} // namespace ostrel
