#include "client/zoo/HumanTileMapItemModel.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(HumanTileMapItemModel) {
    OSTREL_READ_ONLY(NestHumanTileMapItemData, NestHumanTileMapItem);
}

HumanTileMapItemModel::HumanTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestHumanTileMapItemData(KindRow(&GameDataSet::GetHumanTileMapItemData)),
      nestHumanTileMapItem(KindRecord(Inventory().HumanTileMapItems())) {}

HumanMoveState HumanTileMapItemModel::CurHumanMoveState() const {
    return HumanMoveState::Idle; // TODO(step J)
}

bool HumanTileMapItemModel::InWork() const {
    return false; // TODO(step J)
}

void HumanTileMapItemModel::SetLocalOnPath(bool value) {
    localOnPath = value;
    ReleasePutablePathableValues();
    AddPutablePathableValues();
}

} // namespace ostrel
