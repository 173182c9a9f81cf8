/*
 * Lists, for reflection, the fields of the records that requests and replies carry.
 */
#include "server/link/Messages.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(RequestRewardMessage) {
    OSTREL_FIELDS(ItemID, Type, Pos);
}

OSTREL_REFLECT(RequestEntityMessage) {
    OSTREL_FIELDS(IDs, EmptyPos);
}

// Both the cell and the floating position are listed, whichever of them FixedPos selects.
OSTREL_REFLECT(RequestBubbleMessage) {
    OSTREL_FIELDS(FixedPos, Pos, PosX, PosY, IDs);
}

OSTREL_REFLECT(RewardReplyMessage) {
    OSTREL_FIELDS(Rewards);
}

OSTREL_REFLECT(ReplyBuyShopItemMessage) {
    OSTREL_FIELDS(RandomRewards);
}

OSTREL_REFLECT(ViewAdReplyMessage) {
    OSTREL_FIELDS(Category, EntryList);
}

} // namespace ostrel
