#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/core/TimeSpan.h"
#include "gamedata/Coordinates.h"
#include "gamedata/Enums.h"
#include "gamedata/Rewards.h"

// What requests and replies carry. Inside the app the caller, the server and the reply's subscribers all see
// the same sets, lists and records.

namespace ostrel {

class PoolReawrd;
struct NativeSystemMailItemData;

/// Cells in the order in which they are to be used.
using CellSet = Shared<OrderedSet<Vec2PosInt>>;
/// Instance IDs of map items.
using IdSet = Shared<OrderedSet<int64_t>>;
using RewardList = Shared<List<Reward>>;

/// The kinds of keeper work.
OSTREL_ENUM(HumanTaskType, None, Maintain, Uproot, Collect_1, Collect_2, Collect_3, Collect_4, Fix, Clean,
            CombineLandscape, FixedDisplayZone, FeedOrderDoing, Feed);

/// Where a reward package that is asked for comes from.
OSTREL_ENUM(RewardReplyType, MessageBox, TileMap, Bubble, Airdrop, AirdropDesign, Handbook);

/// Asks for the contents of a reward package.
struct RequestRewardMessage : Object {
    OSTREL_OBJECT(RequestRewardMessage, Object)

    std::string ItemID;
    RewardReplyType Type = RewardReplyType::MessageBox;
    Vec2PosInt Pos;
};

/// Asks for items to be put on free cells.
struct RequestEntityMessage : Object {
    OSTREL_OBJECT(RequestEntityMessage, Object)

    List<std::string> IDs;
    CellSet EmptyPos;
};

/// Asks for a bubble of items: fixed to the cell `Pos`, or floating at `PosX`, `PosY`.
struct RequestBubbleMessage : Object {
    OSTREL_OBJECT(RequestBubbleMessage, Object)

    bool FixedPos = false;
    Vec2PosInt Pos;
    float PosX = 0;
    float PosY = 0;
    List<std::string> IDs;
};

struct RewardReplyMessage : Object {
    OSTREL_OBJECT(RewardReplyMessage, Object)

    List<Reward> Rewards;
};

struct ReplyBuyShopItemMessage : Object {
    OSTREL_OBJECT(ReplyBuyShopItemMessage, Object)

    List<Reward> RandomRewards;
};

struct ViewAdReplyMessage : Object {
    OSTREL_OBJECT(ViewAdReplyMessage, Object)

    AdCategory Category = AdCategory::None;
    List<Reward> EntryList;
};

} // namespace ostrel
