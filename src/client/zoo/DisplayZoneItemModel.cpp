#include "client/zoo/DisplayZoneItemModel.h"

#include "client/world/GameStateManager.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(DisplayZoneItemModel) {
    OSTREL_READ_ONLY(ItemID, Init);
    OSTREL_READ_WRITE(ShowInfo);
}

DisplayZoneItemModel::DisplayZoneItemModel(std::string_view itemID)
    : nestData(GameDataSet::Instance().GetZooMapDisplayZoneItemData(itemID)) {
    if (const Row<ZooMapDisplayZone> layout = GameDataSet::Instance().GetZooMapDisplayZone(itemID)) {
        blocks = {New<DisplayZoneBlockItemModel>(layout->MapDisplayZoneBlockOneData, layout->BlockOne),
                  New<DisplayZoneBlockItemModel>(layout->MapDisplayZoneBlockTwoData, layout->BlockTwo),
                  New<DisplayZoneBlockItemModel>(layout->MapDisplayZoneBlockThreeData, layout->BlockThree),
                  New<DisplayZoneBlockItemModel>(layout->MapDisplayZoneBlockFourData, layout->BlockFour)};
    }
}

Ref<DisplayZoneItem> DisplayZoneItemModel::NestMessage() const {
    return GameStateManager::Instance().StateMsg()->DisplayZoneItems().Get(ItemID());
}

bool DisplayZoneItemModel::Init() const {
    return static_cast<bool>(NestMessage()); // TODO(step J): set, and announced, when the enclosure is built.
}

Ref<DisplayZoneBlockItemModel> DisplayZoneItemModel::Block(int number) const {
    return blocks.HasIndex(number - 1) ? blocks[number - 1] : nullptr;
}

DisplayResult DisplayZoneItemModel::GetDispalyResult(std::string_view /*itemID*/, int /*block*/) const {
    return DisplayResult::Close; // TODO(step J)
}

} // namespace ostrel
