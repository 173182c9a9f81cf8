/*
 * Lists, for reflection, the fields of the handbook, dialogue, mail and tourist rows.
 */
#include "gamedata/rows/StoryRows.h"

#include "engine/core/Reflect.h"

namespace ostrel {

// PartIDs is left out because loading fills it from PartIDString.
OSTREL_REFLECT(HandbookItemData) {
    OSTREL_FIELDS(UnlockEntityItemID, Category, PartIDString, RewardPackageID, IsDefault, HintType);
}

// Name, IconName and Description are inherited, yet are listed here with the part's own fields.
OSTREL_REFLECT(HandbookPartItemData) {
    OSTREL_FIELDS(Name, IconName, Description, ItemID, Type, RewardPackageID, IsDefault, HintType);
}

OSTREL_REFLECT(DialogueData) {
    OSTREL_FIELDS(TutorialID, DialoguePartIDs);
}

OSTREL_REFLECT(DialoguePartData) {
    OSTREL_FIELDS(ItemID, Type, Left1ID, Left2ID, Right1ID, Right2ID, Content);
}

OSTREL_REFLECT(SpeakerData) {
    OSTREL_FIELDS(ItemID, IconName, Name);
}

OSTREL_REFLECT(NativeSystemMailItemData) {
    OSTREL_FIELDS(ItemID, Tittle, Description, RewardPackage);
}

OSTREL_REFLECT(MailFriendItemData) {
    OSTREL_FIELDS(ItemID, Name, Description, HeadIcon, BodyIcon, FirstFriendMail);
}

OSTREL_REFLECT(FriendMailItemData) {
    OSTREL_FIELDS(ItemID, Tittle, Description, UnlockMissionIDs, SendDelay, SendNativeSystemMail,
                  FriendMailOptionItemDatas);
}

OSTREL_REFLECT(FriendMailOptionItemData) {
    OSTREL_FIELDS(ItemID, Description, NextFriendMail);
}

OSTREL_REFLECT(NormalTouristData) {
    OSTREL_FIELDS(Catgory, Template, WalkSpeed, TouristSwitch);
}

// Catgory is a constant of the type, so a row cannot choose it and it is not listed.
OSTREL_REFLECT(StoryTouristData) {
    OSTREL_FIELDS(UnlockType, UnlockMailFriendItemID, ReplaceRatio);
}

} // namespace ostrel
