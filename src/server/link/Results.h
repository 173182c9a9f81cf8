/*
 * Names the numbered outcomes of requests, one enumeration for each family. `NetBufferExtension`
 * writes an enumeration as a 32-bit integer, so only the number reaches the other end and both
 * ends must agree on it. A new name belongs at the end of its list, since inserting one renumbers
 * those after it.
 */
#pragma once

#include "engine/core/Enum.h"

// How a request ended. The numbers travel on the wire, and success is 0 in every family.

namespace ostrel {

// The explicit 7 and 17 leave 6 and 16 without a name: `InvalidAmount` is 5, `PurchaseFailed` is
// 15, and `Busy` ends the list at 22.
OSTREL_ENUM(InventoryResult, Success, Fail, InvalidInstanceID, InvalidItemType, InvalidItemID, InvalidAmount,
            InvalidMissionState = 7, AlreadyBought, NotEnoughRuble, NotEnoughGold, NotEnoughDiamond, NotEnoughFrag,
            NotEnoughHeart, NeedOnline, PurchaseFailed, MaxLevel = 17, DailyMaxCount, MaxCount, UnlockFail,
            ViewAdFailed, Busy);
OSTREL_ENUM(GameStateResult, Success, Failed, InvalidPlayerLevel, InvalidItemID, InvalidInstanceID, MaxLevel,
            NotEnoughRuble);
OSTREL_ENUM(MissionResult, Success, InvalidMissionID, UncompletedMission, AlreadyClaimed, NeedOnline);
OSTREL_ENUM(ViewAdResult, Finished, Skipped, Failed, NotReady, AlreadyMaxViewCount, AlreadyViewAd, NetworkNotReachable);

OSTREL_ENUM(AccountResult, Success, InvalidArgument, InvalidAccountID, InvalidAccountPassword, AccountAlreadyExists,
            InvalidUsername, InvalidIcon, InvalidDeviceToken, InvalidPlatform, InvalidChannelID, InvalidPlatformInfo,
            NeedOnline);
OSTREL_ENUM(LoginResult, Success, InvalidArgument, AccountNotExists, AccountPasswordNotMatch, InvalidLoginToken);
OSTREL_ENUM(MailResult, Success, InvalidMailID);
OSTREL_ENUM(ServiceMailResult, Success, InvalidMessage, InvalidContent);

OSTREL_ENUM(ServerError, None, InvalidSession);

} // namespace ostrel
