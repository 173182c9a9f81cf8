#pragma once

#include "engine/core/Enum.h"

// What reports are labelled with. The numbers are sent, so they may not change.

namespace ostrel {

/// `Money` is diamonds, `Scroll` health and `Energy` hearts.
OSTREL_ENUM(AnalyticsResType, Gold = 1, Money, Scroll, Energy, Entity);
/// Why something was gained or spent. The two share numbers; `None` is not reported.
OSTREL_ENUM(AnalyticsResReason, None, In_Free, In_Gold, In_Ads, In_Merge, In_Box, In_Feed, In_Visitor, In_LevelUp,
            In_Mission, In_PickUp, In_FixDisplayZone, In_SaveAnimal, In_SystemMail, In_GM, In_Activity,
            Out_BuyEnergy = 1, Out_Collect, Out_Build, Out_FixDisplayZone, Out_SpeedUp, Out_Hatch, Out_Clean,
            Out_CollectFix, Out_CollectNutritionRoom);
OSTREL_ENUM(AnalyticsMailType, NativeMail = 1, NetMail, FriendMail);
OSTREL_ENUM(AnalyticsMailState, Receive = 1, Read, Reply, Delete, GetReward);

} // namespace ostrel
