/*
 * Ties a bubble's record in the inventory to the object drawn on the map. The constructor finds
 * the record and listens to it, InstantiateOstrelTileMapBubble builds the object and binds it to
 * this model, and Release undoes both. When the record's tile changes, the shown name and icon
 * follow.
 */
#include "client/world/TileMapBubbleItemModel.h"

#include "client/presentation/localization/Localization.h"
#include "client/tilemap/OstrelTileMapBubble.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "framework/binding/IDataContext.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

OSTREL_REFLECT(TileMapBubbleItemModel) {
    OSTREL_READ_ONLY(NestData, NestMessage, InstanceID, ItemID, Name, ShowIcon, OstrelTileMapBubble);
}

TileMapBubbleItemModel::TileMapBubbleItemModel(int64_t instanceID)
    : nestMessage(BagManager::Instance().InventoryMsg()->TileMapBubbleItems().Get(instanceID)) {
    // Without a record the model stays empty: the getters that test for null then answer
    // NoInstance or an empty string.
    if (!nestMessage) {
        Log::Error("Invalid instanceID:{0}", instanceID);
        return;
    }
    nestData = GameDataSet::Instance().GetTileMapItemData(nestMessage->TileID());
    nestMessage->PropertyChanged.Add(this, &Self::NestMessage_PropertyChanged);
}

std::string TileMapBubbleItemModel::Name() const {
    return nestData ? Localized(nestData->Name) : "";
}

void TileMapBubbleItemModel::InstantiateOstrelTileMapBubble() {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    // A bubble with a fixed tile stands at the centre of that cell; another one floats at the free
    // position in its record.
    const Vector3 position = nestMessage->FixedTilePos() ? grid->EntityCellCenter(nestMessage->TilePos())
                                                         : Vector3(nestMessage->PosX(), nestMessage->PosY(), 0);
    const auto pattern =
        Resources::Instance().Load<SceneObject>(std::string(Config::EntityTemplateDirectory) + Config::BubbleTemplate);
    const Ref<SceneObject> made = pattern->Instantiate(position, grid->fogyObjRoot.Get());
    bubble = made->FindInChildren<ostrel::OstrelTileMapBubble>();
    bubble->Initialize(nestMessage);
    dataContext = made->Find<IDataContext>();
    dataContext->SetSource(this);
}

void TileMapBubbleItemModel::Release() {
    nestMessage->PropertyChanged.Remove(this, &Self::NestMessage_PropertyChanged);
    // The reference is weak, so the object may already be gone, and then there is nothing to
    // unbind or destroy.
    if (bubble) {
        dataContext->SetSource(nullptr);
        bubble->root->Destroy();
    }
}

void TileMapBubbleItemModel::NestMessage_PropertyChanged(Object&, PropertyName name) {
    if (name == "TileID") {
        // The row is replaced before the notice goes out, because the getters that views then read
        // take their values from it.
        nestData = GameDataSet::Instance().GetTileMapItemData(nestMessage->TileID());
        NotifyPropertiesChanged({"ItemID", "Name", "ShowIcon"});
    }
}

} // namespace ostrel
