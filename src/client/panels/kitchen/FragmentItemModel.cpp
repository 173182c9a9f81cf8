/*
 * Carries a change of stock from an ingredient's record towards the recipes that need it.
 * FragmentItemModel repeats its record's Count notice, and FragmentConsumeItemModel listens to
 * that and announces the values it derives. Neither keeps a copy of the stock: both read it
 * through to the record when asked.
 */
#include "client/panels/kitchen/FragmentItemModel.h"

#include "client/presentation/localization/Localization.h"
#include "client/world/BagManager.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

OSTREL_REFLECT(FragmentItemModel) {
    OSTREL_READ_ONLY(ItemID, FragmentCatgory, Name, IconName, Count);
}

FragmentItemModel::FragmentItemModel(Ref<FragmentItem> record)
    : nestMessage(std::move(record)), nestData(GameDataSet::Instance().GetFragmentItemData(ItemID())) {
    nestMessage->PropertyChanged.Add(this, &Self::OnRecordChanged);
}

std::string FragmentItemModel::Name() const {
    return Localized(nestData->Name);
}

void FragmentItemModel::OnRecordChanged(Object&, PropertyName name) {
    if (name == "Count") {
        NotifyPropertyChanged(name);
    }
}

OSTREL_REFLECT(FragmentConsumeItemModel) {
    OSTREL_READ_ONLY(ItemId, ConsumeIconName, Enough, ConsumeString);
    OSTREL_READ_WRITE(Consume);
}

FragmentConsumeItemModel::FragmentConsumeItemModel(std::string itemID, int consume)
    : itemId(std::move(itemID)), consume(consume),
      fragmentItemModel(BagManager::Instance().GetFragmentItemModel(itemId)) {
    if (fragmentItemModel) {
        fragmentItemModel->PropertyChanged.Add(this, &Self::OnStockChanged);
    } else {
        Log::Warning("A recipe needs {0}, which is no raw material", itemId);
    }
}

void FragmentConsumeItemModel::Release() {
    if (fragmentItemModel) {
        fragmentItemModel->PropertyChanged.Remove(this, &Self::OnStockChanged);
    }
}

void FragmentConsumeItemModel::SetConsume(int value) {
    if (SetProperty(consume, value, "Consume")) {
        NotifyPropertyChanged("ConsumeString");
    }
}

// Both properties are announced on a change of stock, even if Enough keeps its value: going from 3
// to 4 against a need of 5 leaves Enough false but turns the text from 3/5 into 4/5.
void FragmentConsumeItemModel::OnStockChanged(Object&, PropertyName name) {
    if (name == "Count") {
        NotifyPropertiesChanged({"Enough", "ConsumeString"});
    }
}

} // namespace ostrel
