#pragma once

#include "client/panels/handbook/HandbookRecordModel.h"
#include "gamedata/rows/StoryRows.h"

namespace ostrel {

class HandbookItemModel;

/// One part of a handbook entry: an item that the player finds on the map. Its name is never hidden.
class HandbookPartItemModel final : public HandbookRecordModel {
    OSTREL_OBJECT(HandbookPartItemModel, HandbookRecordModel)
public:
    explicit HandbookPartItemModel(std::string_view itemID);

    void SetMessage(Ref<HandbookItem> record) { AttachRecord(std::move(record)); }

    const Row<HandbookPartItemData>& NestData() const { return nestData; }
    std::string ItemID() const { return nestData ? nestData->ItemID : ""; }
    std::string IconName() const { return nestData ? nestData->IconName : ""; }
    std::string Name() const;
    HandbookHint HintType() const { return nestData ? nestData->HintType : HandbookHint::None; }
    bool IsBox() const { return Category == HandbookCategory::BoxComposition; }

    bool IsFinal() const { return isFinal; }
    void SetIsFinal(bool value) { SetProperty(isFinal, value, "IsFinal"); }
    /// That of the following part, for entries of three parts or more.
    HandbookHint NextHintType() const { return nextHintType; }
    void SetNextHintType(HandbookHint value) { SetProperty(nextHintType, value, "NextHintType"); }
    /// Marks the claim button for the tutorial.
    bool TutorialClaim() const { return tutorialClaim; }
    void SetTutorialClaim(bool value) { SetProperty(tutorialClaim, value, "TutorialClaim"); }

    // Set by the entry.
    Weak<HandbookItemModel> Owner;
    HandbookCategory Category = HandbookCategory::None;

private:
    HandbookCategory BadgeCategory() const override { return Category; }
    std::string RecordID() const override { return ItemID(); }
    void OnStateChanged() override;

    Row<HandbookPartItemData> nestData;
    bool isFinal = false;
    HandbookHint nextHintType = HandbookHint::None;
    bool tutorialClaim = false;
};

} // namespace ostrel
