#pragma once

#include "engine/core/Enum.h"

// The enumerations of the tables. Data files hold their names and saves their numbers, so neither may change.

namespace ostrel {

// Items

/// Which table an item ID belongs to.
OSTREL_ENUM(ItemType, None, Currency, Map, Fragment, TileMapItem, SpecialItem, Advertisement, Heart, HeartCap, Recipe,
            Food, RewardPackage, Exp, DisplayZoneExp, MapFog, MapBlocked, Handbook, Dialogue, MapZone, Tourist,
            SystemMail, FriendMail);
OSTREL_ENUM(CurrencyType, Gold, Diamond);
OSTREL_ENUM(GoldIncomeUnit, None = 1, Second = 1, Minute = 1, Hour = 60);
OSTREL_ENUM(FragmentCatgory, RawMaterial);
OSTREL_ENUM(AddHeartType, Both, Count, Cap);
OSTREL_ENUM(HeartPackage, None, Normal, Legend);

// Map items

OSTREL_ENUM(TileMapItemCatgory, Normal, Pollution, Maintain, Box, RawMaterial, Collect, CollectAndFix, PanPre, Pan,
            Crop, Food, Human, Build, Animal, Nutrition);
/// How a map item came into being.
OSTREL_ENUM(TileCreateType, Normal, Merge, CleanPollution);
OSTREL_ENUM(TileMapEntityMergeType, Five2Two_Three2One, CustomOne);
OSTREL_ENUM(HumanCatgory, Administrator, Feeder);
OSTREL_ENUM(BuildCatgory, Normal, Landscape, Anteroom, NutritionRoom);
OSTREL_ENUM(NutritionType, Small, Middle, Big);

// Missions

/// The kinds of event that a mission can count.
OSTREL_ENUM(KPIType, None, WatchVideoAdAmount, DiamondIncome, ConsumeDiamond, CompletedTutorial, GoldIncome,
            ConsumeGold, EcologyValue, EcologyLevel, HealthValue, UnlockFog, UnlockNPC, UnlockCharacter, ComposeObject,
            ComposeNpc, OpenBoxCount, CompletedOrder, WorkTimes, Completed3to1, Completed5to2, DestoryObject, BuyItem,
            GetFoodMaterial, CompletedDailyMission, AirDropCount, UnlockMainMission, GetRawMaterial, CollectCompleted,
            FixDisplayZone, ExpandDisplayZone, FixCollectFix, OpenAnteroom, DisplayEntity, UnlockMail);
OSTREL_ENUM(KPIValueOperation, Add, Overwrite, OverTop, EqualOverwrite);
/// The test of a mission's current value against its target.
OSTREL_ENUM(KPICompleteFunction, Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, Always);
OSTREL_ENUM(KPICategory, Game, Level, Character);
OSTREL_ENUM(MissionState, Lock, Uncompleted, Completed, Claimed);
OSTREL_ENUM(MissionCategory, Unlock, Achievement, Daily, Activity, BattlePath, Main);

// Rewards, the shop and advertisements

/// The lines of progress by whose level rewards grow.
OSTREL_ENUM(RewardLineType, Main, Feeder, Food);
OSTREL_ENUM(RewardPackageType, Range, Weight, Ratio);
OSTREL_ENUM(ShopType, ADShop, GachaBoxShop, GoldShop, HeartShop);
OSTREL_ENUM(AdCategory, None, DailyFreeHeart, AdHeart);
OSTREL_ENUM(AdsType, None, InterstitialAds, RewardedVideo, BannerAds, NativeAd);
OSTREL_ENUM(AdsRewardCategory, Legacy, DoubleSpeed, DoubleIncome, GoldIncome, DiamondIncome, AddDigStamina,
            RandomGoldIncome, CheckSpeed, Student);
OSTREL_ENUM(AdsItemState, CountDown, CountDownComplete, Finish);
OSTREL_ENUM(AdMissionState, Doing, CoolDown);

// The handbook, dialogues and tourists

OSTREL_ENUM(HandbookCategory, None, MainComposition, ResourceComposition, BoxComposition, FoodMaterial,
            ActivityComposition, Npc, Friend, Nutrition);
OSTREL_ENUM(HandbookHint, None, Collectable, Pickable);
OSTREL_ENUM(PartType, TileMap, Mail);
/// Who speaks a line.
OSTREL_ENUM(DialogueType, None, Left1, Left2, Right1, Right2, All);
OSTREL_ENUM(TouristCatgory, Normal, Story);
OSTREL_ENUM(StoryTouristUnlockType, MailFriendAllMailDone);

} // namespace ostrel
