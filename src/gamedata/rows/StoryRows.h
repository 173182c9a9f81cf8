#pragma once

#include "engine/core/OrderedSet.h"
#include "gamedata/ItemData.h"

// The handbook, dialogues, mail and tourists. Names, titles, descriptions and contents are text keys.

namespace ostrel {

struct HandbookItemData : RewardItemRow {
    OSTREL_OBJECT(HandbookItemData, RewardItemRow)
    HandbookItemData() : Base(ItemType::Handbook) {}

    std::string UnlockEntityItemID; // The map item that the entry is about.
    HandbookCategory Category = HandbookCategory::None;
    std::string PartIDString;
    std::string RewardPackageID;
    bool IsDefault = false;
    HandbookHint HintType = HandbookHint::None;

    // Parsed from the text by loading.
    OrderedSet<std::string> PartIDs;
};

/// A part that stands for a map item is given that item's name, icon and description by loading.
struct HandbookPartItemData : Object, IRewardItemData {
    OSTREL_OBJECT(HandbookPartItemData, Object)

    std::string ItemID;
    PartType Type = PartType::TileMap;
    std::string RewardPackageID;
    bool IsDefault = false; // Starts out claimed.
    HandbookHint HintType = HandbookHint::None;
};

struct DialogueData : ItemRow {
    OSTREL_OBJECT(DialogueData, ItemRow)
    DialogueData() : Base(ItemType::Dialogue) {}

    std::string TutorialID; // The step that follows it.
    List<std::string> DialoguePartIDs;
};

/// One line of a dialogue, and who is on stage for it.
struct DialoguePartData : Object {
    OSTREL_OBJECT(DialoguePartData, Object)

    std::string ItemID;
    DialogueType Type = DialogueType::None;
    std::string Left1ID;
    std::string Left2ID;
    std::string Right1ID;
    std::string Right2ID;
    std::string Content;
};

struct SpeakerData : Object {
    OSTREL_OBJECT(SpeakerData, Object)

    std::string ItemID;
    std::string IconName;
    std::string Name;
};

struct NativeSystemMailItemData : Object {
    OSTREL_OBJECT(NativeSystemMailItemData, Object)

    int ItemID = 0;
    std::string Tittle;
    std::string Description;
    std::string RewardPackage;
};

/// A pen friend.
struct MailFriendItemData : Object {
    OSTREL_OBJECT(MailFriendItemData, Object)

    int ItemID = 0;
    std::string Name;
    std::string Description;
    std::string HeadIcon;
    std::string BodyIcon;
    int FirstFriendMail = 0;
};

struct FriendMailItemData : Object {
    OSTREL_OBJECT(FriendMailItemData, Object)

    static constexpr ostrel::ItemType ItemType = ostrel::ItemType::FriendMail;

    int ItemID = 0;
    std::string Tittle;
    std::string Description;
    List<int> UnlockMissionIDs;
    int SendDelay = 0;            // Seconds from unlocking to arrival.
    int SendNativeSystemMail = 0; // Arrives along with it, when above 0.
    List<int> FriendMailOptionItemDatas;
};

/// An answer to a letter.
struct FriendMailOptionItemData : Object {
    OSTREL_OBJECT(FriendMailOptionItemData, Object)

    int ItemID = 0;
    std::string Description;
    int NextFriendMail = 0;
};

struct NormalTouristData : ItemRow {
    OSTREL_OBJECT(NormalTouristData, ItemRow)
    NormalTouristData() : Base(ItemType::Tourist) {}

    TouristCatgory Catgory = TouristCatgory::Normal;
    std::string Template;
    float WalkSpeed = 0;
    Range TouristSwitch;
};

/// A pen friend who comes to visit. There is a `NormalTouristData` of the same ID.
struct StoryTouristData : ItemRow {
    OSTREL_OBJECT(StoryTouristData, ItemRow)
    StoryTouristData() : Base(ItemType::Tourist) {}

    static constexpr TouristCatgory Catgory = TouristCatgory::Story;

    StoryTouristUnlockType UnlockType = StoryTouristUnlockType::MailFriendAllMailDone;
    int UnlockMailFriendItemID = 0;
    float ReplaceRatio = 0;
};

} // namespace ostrel
