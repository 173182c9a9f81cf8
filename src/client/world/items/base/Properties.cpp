/*
 * Loads a map item's message and data row and derives from them the values that the views bind to.
 * The constructor looks everything up by instance id, and the getters then compute their answers
 * on each read from the message, the row and the entity data. Position and state getters fall back
 * to neutral values while the item has no entity. SetShowInfo is the one writable property here
 * and passes its changes on to the info bubble and the game state controller.
 */
#include "client/world/items/TileMapItemModel.h"

#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/localization/Localization.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/world/BagManager.h"
#include "client/world/InfoBubble.h"
#include "client/world/PoolReawrdItemModel.h"
#include "client/world/items/LandscapeBuildTileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/core/Reflect.h"
#include "startup/GamePlayStateController.h"

namespace ostrel {

namespace {

// A dragged item sits one layer above the resting ones.
constexpr int restingLayer = 20;
constexpr int draggedLayer = 21;

} // namespace

// These names are also the strings passed to SetProperty and NotifyPropertiesChanged, such as
// "ShowInfo" and "FirstPoolRewardIcon", so a rename has to be made in both places.
OSTREL_REFLECT(TileMapItemModel) {
    OSTREL_READ_ONLY(NestData, NestMessage, ItemID, InstanceID, ItemType, Catgory, Name, Des, IconName, Obstacle);
    OSTREL_READ_ONLY(IsStatic, TilePos, Display, DisplayZone, DisplayZoneBlock, DisplayPos);
    OSTREL_READ_ONLY(CurDisplayZoneItemModel, CurDisplayZoneBlockItemModel);
    OSTREL_READ_ONLY(OstrelTileMapEntity, RootTransform, BubbleOffest, BeDrag, BeFog, Blocked, DeadType);
    OSTREL_READ_ONLY(ShowIcon, ShowTaskFog, IconLayer, MaterialString, IconColor);
    OSTREL_READ_ONLY(RemainTimeSpan, RemainTimeString, AccelerateConsume, AccelerateConsumeAmount, AccelerateFree);
    OSTREL_READ_ONLY(PoolRewardItemModels, PoolRewardTileMapItemCount, EnoughEmptyGetPoolReward, FirstPoolRewardIcon);
    OSTREL_READ_WRITE(ShowInfo);
}

TileMapItemModel::TileMapItemModel(int64_t instanceID)
    : nestMessage(BagManager::Instance().GetTileMapItem(instanceID)), poolRewardItemModels(New<PoolRewards>()) {
    // An unknown id leaves nestData unset as well, so getters such as Name and Des, which read the
    // row directly, need an item that was found.
    if (!nestMessage) {
        Log::Error("Invalid instanceID:{0}", instanceID);
        return;
    }
    const GameDataSet& data = GameDataSet::Instance();
    nestData = Required(data.GetTileMapItemData(nestMessage->ItemID()), "row");
    // A reverse lookup: the pairs are keyed by the landscape item, and this item is the second
    // half. LandscapeCheck takes an empty key to mean that no landscape wants this item.
    lanscapeBuildItemID =
        data.landscapeAndCombineItemDataList.FirstWhere([&](const auto& pair) { return pair.second == ItemID(); })
            .first;
    // Loading the picture of what it merges into has it painted ahead, not in the busy frame of the merge.
    if (const Row<TileMapItemData> result = data.GetTileMapItemData(nestData->MergeItemID)) {
        IconSprite(result->IconName);
    }
}

InventoryMessage& TileMapItemModel::Inventory() {
    return *BagManager::Instance().InventoryMsg();
}

void TileMapItemModel::ThrowMissing(std::string_view what) const {
    throw DataError(Format("The map item {0} ({1}) lacks a {2}", InstanceID(), nestMessage->ItemID(), what));
}

// The instance id in front keeps the same purpose apart for different items: item 42 with "Move"
// gives "42Move".
std::string TileMapItemModel::DispatchKey(std::string_view purpose) const {
    return Format("{0}{1}", InstanceID(), purpose);
}

std::string TileMapItemModel::Name() const {
    return Localized(nestData->Name);
}

std::string TileMapItemModel::Des() const {
    return Localized(nestData->Description);
}

// Block numbers start at 1, so a zone name with block 0, or with a block above BlockCount, does
// not count as being on display.
bool TileMapItemModel::Display() const {
    const StringIntStruct& place = nestMessage->DisplayData();
    return !place.stringValue.empty() && place.intValue >= 1 && place.intValue <= DisplayZoneItemModel::BlockCount;
}

// Gives the zero position unless the item is on display and its zone model, the zone's message and
// the block are all there.
Vector3 TileMapItemModel::DisplayPos() const {
    if (!Display() || !curDisplayZoneItemModel || !curDisplayZoneItemModel->NestMessage()) {
        return {};
    }
    const Ref<DisplayZoneBlockItemModel> block = curDisplayZoneItemModel->Block(DisplayZoneBlock());
    return block ? block->NestMapDisplayZoneBlockData().EntityPos : Vec3Pos::Zero;
}

Ref<SceneObject> TileMapItemModel::RootTransform() const {
    return entityData ? entityData->root : nullptr;
}

Vector2 TileMapItemModel::BubbleOffest() const {
    return entity ? entity->bubbleOffest : Vector2();
}

// This and the next two getters answer false without entity data, so such an item gets the resting
// layer and is not drawn as blocked.
bool TileMapItemModel::BeDrag() const {
    return entityData && entityData->BeDrag();
}

bool TileMapItemModel::BeFog() const {
    return entityData && entityData->BeFog();
}

bool TileMapItemModel::Blocked() const {
    return entityData && entityData->Blocked();
}

void TileMapItemModel::SetShowInfo(bool value) {
    // Setting the same value again stops here, so the bubble hears of changes only.
    if (!SetProperty(showInfo, value, "ShowInfo")) {
        return;
    }
    InfoBubble::Announce(*this, value);
    // The controller is told when the info opens, not when it closes.
    if (const Ref<GamePlayStateController> controller = GamePlayStateController::Instance(); controller && value) {
        controller->UpdateCurrentContent(*this);
    }
}

int TileMapItemModel::IconLayer() const {
    return BeDrag() ? draggedLayer : restingLayer;
}

std::string TileMapItemModel::MaterialString() const {
    // The order decides: a polluted item keeps its own material even while it is blocked, and a
    // blocked Maintain item is gray rather than "Default".
    if (Catgory() == TileMapItemCatgory::Pollution) {
        return "GrayBlendSprite";
    }
    if (Blocked()) {
        return "Gray";
    }
    return Catgory() == TileMapItemCatgory::Maintain ? "Default" : "AdditionSprite";
}

Color TileMapItemModel::IconColor() const {
    using Landscape = LandscapeBuildTileMapItemModel;
    const auto landscape = Cast<Landscape>(this);
    // The cast gives null for other kinds of item. A landscape in the ZeroCombine state takes its
    // initial colour even if its category is Maintain.
    if (landscape && landscape->CurLandscapeBuildState() == Landscape::LandscapeBuildState::ZeroCombine) {
        return CustomProjectSetting::Config().landscaleInitColor;
    }
    if (Catgory() == TileMapItemCatgory::Maintain) {
        return CustomProjectSetting::Config().maintainIconColor;
    }
    return Color::Black();
}

} // namespace ostrel
