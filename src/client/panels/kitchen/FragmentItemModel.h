/*
 * Pairs an ingredient's live record with its fixed data row, and a recipe's need with that pair.
 * The second model reads its icon and stock through the first, which it shares with BagManager's
 * callers.
 */
#pragma once

#include "engine/core/Format.h"
#include "framework/binding/BindableObject.h"
#include "gamedata/rows/ItemRows.h"
#include "server/state/records/MapItemRecords.h"

namespace ostrel {

/// One ingredient in the larder.
class FragmentItemModel final : public BindableObject {
    OSTREL_OBJECT(FragmentItemModel, BindableObject)
public:
    explicit FragmentItemModel(Ref<FragmentItem> record);

    const Ref<FragmentItem>& NestMessage() const { return nestMessage; }
    const std::string& ItemID() const { return nestMessage->ItemID(); }
    ostrel::FragmentCatgory FragmentCatgory() const { return nestData->Catgory; }
    std::string Name() const;
    const std::string& IconName() const { return nestData->IconName; }
    int64_t Count() const { return nestMessage->Count(); }

private:
    void OnRecordChanged(Object& sender, PropertyName name);

    // Must stay declared before nestData, whose initializer calls ItemID() and so reads this
    // reference.
    Ref<FragmentItem> nestMessage;
    Row<FragmentItemData> nestData;
};

/// How much of one ingredient a recipe needs, against what the larder holds.
class FragmentConsumeItemModel final : public BindableObject {
    OSTREL_OBJECT(FragmentConsumeItemModel, BindableObject)
public:
    /// An ingredient that the larder does not know counts as none in stock.
    FragmentConsumeItemModel(std::string itemID, int consume);
    // Ends the subscription to the stock; RecipeItemModel::Release calls it for its ingredients.
    void Release();

    const std::string& ItemId() const { return itemId; }
    int Consume() const { return consume; }
    void SetConsume(int value);
    std::string ConsumeIconName() const { return fragmentItemModel ? fragmentItemModel->IconName() : ""; }
    // A need of 0 is met even by an ingredient that the larder does not know, since 0 >= 0.
    bool Enough() const { return Stock() >= consume; }
    std::string ConsumeString() const { return Format("{0}/{1}", Stock(), consume); }
    int64_t Stock() const { return fragmentItemModel ? fragmentItemModel->Count() : 0; }

private:
    void OnStockChanged(Object& sender, PropertyName name);

    // Must stay declared before fragmentItemModel, which is looked up by this member once the
    // constructor's argument has been moved into it.
    std::string itemId;
    int consume;
    Ref<FragmentItemModel> fragmentItemModel;
};

} // namespace ostrel
