#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

class IDataContext;

OSTREL_ENUM(HumanMoveState, Idle, Walk, Run);

/// A keeper.
class HumanTileMapItemModel : public TileMapItemModel {
    OSTREL_OBJECT(HumanTileMapItemModel, TileMapItemModel)
public:
    explicit HumanTileMapItemModel(int64_t instanceID);

    const Row<HumanTileMapItemData>& NestHumanTileMapItemData() const { return nestHumanTileMapItemData; }
    const Ref<HumanTileMapItem>& NestHumanTileMapItem() const { return nestHumanTileMapItem; }
    ostrel::HumanCatgory HumanCatgory() const { return nestHumanTileMapItemData->HumanCatgory; }
    Vec3Pos RealPos() const { return nestHumanTileMapItem->RealPos(); }
    HumanMoveState CurHumanMoveState() const;
    bool InWork() const;

    /// The keeper has left the cells for the finer path grid, and holds none.
    bool LocalOnPath() const { return localOnPath; }
    void SetLocalOnPath(bool value);

    /// When the keeper's work, fog or blockade changes.
    Action OnHumanStateChanged;

    // TODO(step J): the figure, wandering and work.

protected:
    /// That of the walking figure.
    Weak<IDataContext> dataContext;

private:
    Row<HumanTileMapItemData> nestHumanTileMapItemData;
    Ref<HumanTileMapItem> nestHumanTileMapItem;
    bool localOnPath = false;
};

} // namespace ostrel
