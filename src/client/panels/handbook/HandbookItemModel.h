#pragma once

#include "client/panels/handbook/HandbookPartItemModel.h"
#include "framework/binders/lists/FocusListBinders.h"
#include "framework/collections/ObservableList.h"

namespace ostrel {

class HandbookViewModel;

/// One entry of the handbook: a chain, a keeper or the like, with the parts that the player has found of it. Keepers
/// and friends not yet met keep their names to themselves.
class HandbookItemModel final : public HandbookRecordModel, public IDynamicSizeViewItem {
    OSTREL_OBJECT(HandbookItemModel, HandbookRecordModel)
public:
    using Parts = ObservableList<Ref<HandbookPartItemModel>>;

    explicit HandbookItemModel(std::string_view itemID);

    /// Attaches the record and builds the parts, which an entry without a record never has.
    void SetMessage(Ref<HandbookItem> record);
    void Release() override;
    void InitParts();
    /// Shows the description, rather than the parts, while nothing or everything of the entry is found.
    void CheckShowHandbookParts();
    /// Points at the first part whose reward waits, and answers whether there is one.
    bool FocusNewItem();
    /// Every entry's row is as high as the others.
    int ItemSizeIndex() const override { return 0; }

    const Row<HandbookItemData>& NestData() const { return nestData; }
    std::string ItemID() const { return nestData ? nestData->ItemID : ""; }
    HandbookCategory Category() const { return nestData ? nestData->Category : HandbookCategory::None; }
    std::string IconName() const { return nestData ? nestData->IconName : ""; }
    std::string Name() const;
    std::string Description() const;
    HandbookHint HintType() const { return nestData ? nestData->HintType : HandbookHint::None; }
    const Ref<Parts>& PartItemModels() const { return partItemModels; }

    int FocusIndex() const { return focusIndex; }
    void SetFocusIndex(int value) { SetProperty(focusIndex, value, "FocusIndex"); }
    bool IsFinal() const { return isFinal; }
    void SetIsFinal(bool value) { SetProperty(isFinal, value, "IsFinal"); }
    bool Selected() const { return selected; }
    void SetSelected(bool value) { SetProperty(selected, value, "Selected"); }
    bool ShowDesc() const { return showDesc; }
    void SetShowDesc(bool value) { SetProperty(showDesc, value, "ShowDesc"); }

    // Set by the panel.
    Weak<HandbookViewModel> Owner;
    Ref<ICommand> SelectCommand;
    /// Its place among the entries of its category.
    int Index = 0;

private:
    HandbookCategory BadgeCategory() const override { return Category(); }
    std::string RecordID() const override { return ItemID(); }
    void OnStateChanged() override;
    /// Found, so that what is hidden of it is shown.
    bool Known() const { return State() >= HandbookState::Unlock; }
    /// A character is met once found, or once its keeper is in the zoo, as the cook is from the start.
    bool Met() const;

    Row<HandbookItemData> nestData;
    Ref<Parts> partItemModels = New<Parts>();
    int focusIndex = 0;
    bool isFinal = false;
    bool selected = false;
    bool showDesc = false;
};

} // namespace ostrel
