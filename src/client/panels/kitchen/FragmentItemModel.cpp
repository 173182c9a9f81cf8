#include "client/panels/kitchen/FragmentItemModel.h"

#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

OSTREL_REFLECT(FragmentItemModel) {
    OSTREL_READ_ONLY(ItemID, FragmentCatgory);
}

FragmentItemModel::FragmentItemModel(Ref<FragmentItem> record)
    : nestMessage(std::move(record)), nestData(GameDataSet::Instance().GetFragmentItemData(ItemID())) {}

} // namespace ostrel
