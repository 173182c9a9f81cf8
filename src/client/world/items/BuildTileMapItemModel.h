#pragma once

#include "client/world/items/TimedItemModel.h"

namespace ostrel {

/// A building, and the base of those that have work of their own. A tap opens or closes its info bubble.
class BuildTileMapItemModel : public TimedItemModel {
    OSTREL_OBJECT(BuildTileMapItemModel, TimedItemModel)
public:
    explicit BuildTileMapItemModel(int64_t instanceID);

    const Row<BuildTileMapItemData>& NestBuildTileMapItemData() const { return nestBuildTileMapItemData; }
    ostrel::BuildCatgory BuildCatgory() const { return nestBuildTileMapItemData->Catgory; }

    void Release() override;

protected:
    void OnInstantiate() override;
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) override;
    /// Once a second, while the building is on the map.
    virtual void BuildUpdateInfo() {}

private:
    Row<BuildTileMapItemData> nestBuildTileMapItemData;
};

} // namespace ostrel
