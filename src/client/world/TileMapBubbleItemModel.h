#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/rows/MapItemRows.h"
#include "server/state/records/MapItemRecords.h"

namespace ostrel {

class IDataContext;
class OstrelTileMapBubble;

/// A bubble that floats over the map with rewards inside, and shows the first of them.
class TileMapBubbleItemModel final : public BindableObject {
    OSTREL_OBJECT(TileMapBubbleItemModel, BindableObject)
public:
    /// The record must be in the inventory mirror.
    explicit TileMapBubbleItemModel(int64_t instanceID);

    const Row<TileMapItemData>& NestData() const { return nestData; }
    const Ref<TileMapBubbleItem>& NestMessage() const { return nestMessage; }
    int64_t InstanceID() const { return nestMessage ? nestMessage->InstanceID() : NoInstance; }
    std::string ItemID() const { return nestData ? nestData->ItemID : ""; }
    std::string Name() const;
    std::string ShowIcon() const { return nestData ? nestData->Icon : ""; }
    Ref<ostrel::OstrelTileMapBubble> OstrelTileMapBubble() const { return bubble; }

    void InstantiateOstrelTileMapBubble();
    void Release();

private:
    void NestMessage_PropertyChanged(Object& sender, PropertyName name);

    Row<TileMapItemData> nestData;
    Ref<TileMapBubbleItem> nestMessage;
    Weak<ostrel::OstrelTileMapBubble> bubble;
    Weak<IDataContext> dataContext;
};

} // namespace ostrel
