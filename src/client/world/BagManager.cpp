/*
 * Keeps the client's item models in step with the inventory records that ClientService pushes. A
 * push is deserialized into inventoryMsg, whose collections report their changes, and the three
 * handlers create or drop models to match. A map item's model stands in two places, in
 * tileMapItemModels under its instance ID and in the observable list of its kind, and has to leave
 * both. CreateInstance must come before any push or record lookup, because it makes inventoryMsg;
 * ClearInstance empties the models and takes the subscriptions back.
 */
#include "client/world/BagManager.h"

#include "client/panels/kitchen/FragmentItemModel.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/TileMapBubbleItemModel.h"
#include "client/world/items/AnimalTileMapItemModel.h"
#include "client/world/items/AnteroomTileMapItemModel.h"
#include "client/world/items/BoxTileMapItemModel.h"
#include "client/world/items/BuildTileMapItemModel.h"
#include "client/world/items/CollectFixTileMapItemModel.h"
#include "client/world/items/CollectTileMapItemModel.h"
#include "client/world/items/CropTileMapItemModel.h"
#include "client/world/items/FoodTileMapItemModel.h"
#include "client/world/items/LandscapeBuildTileMapItemModel.h"
#include "client/world/items/MaintainTileMapItemModel.h"
#include "client/world/items/NutritionRoomTileMapItemModel.h"
#include "client/world/items/NutritionTileMapItemModel.h"
#include "client/world/items/PanPreTileMapItemModel.h"
#include "client/world/items/PanTileMapItemModel.h"
#include "client/world/items/PollutionTileMapItemModel.h"
#include "client/world/items/RawMaterialTileMapItemModel.h"
#include "client/world/items/SuperTileMapItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "server/link/ClientService.h"
#include "server/state/WorldLine.h"

namespace ostrel {

// Listed may be a base of Model, so a special model can stand in a more general list. The model
// joins its kind's list here, before the caller enters it in tileMapItemModels, so code that
// reacts to the list cannot count on finding it by ID yet.
template <class Model, class Listed>
Ref<TileMapItemModel> BagManager::MakeInto(ObservableList<Ref<Listed>>& list, int64_t instanceID) {
    const Ref<Model> model = New<Model>(instanceID);
    list.Add(model);
    // The stored function remembers which list the model went into, so DropModel needs no switch
    // over kinds. It looks the index up when it runs, since removals shift it: a model added at 3
    // stands at 2 once the one at 1 has gone. The list is captured by reference and must outlive
    // the entry, while the weak model reference does not keep the model alive.
    kindListRemovals.Set(instanceID, [&list, listed = Weak<Listed>(model)] {
        if (const int index = list.Items().IndexOf(listed.Get()); index >= 0) {
            list.RemoveAt(index);
        }
    });
    return model;
}

BagManager::BagManager()
    : rawMaterials(New<Models<FragmentItemModel>>()), tileMapItemModels(New<ModelDictionary>()),
      bubbleModels(New<Models<TileMapBubbleItemModel>>()) {
// The lists are made from OSTREL_MAP_ITEM_LISTS, and ClearInstance clears them through the same
// macro, so a kind added there is covered in both places.
#define OSTREL_MAKE_LIST(Model, Name) kinds.Name = New<Models<Model>>();
    OSTREL_MAP_ITEM_LISTS(OSTREL_MAKE_LIST)
}

void BagManager::CreateInstance() {
    inventoryMsg = New<InventoryMessage>();
    inventoryMsg->FragmentItems().CollectionChanged.Add(this, &BagManager::FragmentItems_CollectionChanged);
    inventoryMsg->TileMapEntityItems().CollectionChanged.Add(this, &BagManager::TileMapEntityItems_CollectionChanged);
    inventoryMsg->TileMapBubbleItems().CollectionChanged.Add(this, &BagManager::TileMapBubbleItems_CollectionChanged);
    // Subscribed last, so that the message and its three handlers are in place before a push can
    // arrive.
    ClientService::Instance().PushInventoryDataEvent.Add(this, &BagManager::clientService_PushInventoryInfoEvent);
}

void BagManager::ClearInstance() {
    fragmentItemModels.Clear();
    rawMaterials->Clear();
    tileMapItemModels->Clear();
    bubbleModels->Clear();
    // Goes together with the lists: a removal left behind would belong to an instance ID whose
    // model is no longer there. The lists are emptied rather than replaced.
    kindListRemovals.Clear();
#define OSTREL_CLEAR_LIST(Model, Name) kinds.Name->Clear();
    OSTREL_MAP_ITEM_LISTS(OSTREL_CLEAR_LIST)

    InventoryMessage& mirror = *inventoryMsg;
    // The removals mirror CreateInstance one for one. They go through inventoryMsg, so
    // CreateInstance must have run before.
    mirror.FragmentItems().CollectionChanged.Remove(this, &BagManager::FragmentItems_CollectionChanged);
    mirror.TileMapEntityItems().CollectionChanged.Remove(this, &BagManager::TileMapEntityItems_CollectionChanged);
    mirror.TileMapBubbleItems().CollectionChanged.Remove(this, &BagManager::TileMapBubbleItems_CollectionChanged);
    ClientService::Instance().PushInventoryDataEvent.Remove(this, &BagManager::clientService_PushInventoryInfoEvent);
}

void BagManager::clientService_PushInventoryInfoEvent(BitBuffer& buffer) {
    inventoryMsg->Deserialize(buffer);
}

// Nothing may throw out of the three handlers: the rest of the push would be lost, and no push is sent twice.

void BagManager::FragmentItems_CollectionChanged(Object&, const Change& change) {
    for (const Ref<FragmentItem>& record : change.AddedValues<Ref<FragmentItem>>()) {
        Guarded(this, [&] {
            const Ref<FragmentItemModel> model = New<FragmentItemModel>(record);
            fragmentItemModels.Set(record->ItemID(), model);
            // Raw materials are entered a second time, in an observable list of their own, beside
            // the table by item ID.
            if (model->FragmentCatgory() == FragmentCatgory::RawMaterial) {
                rawMaterials->Add(model);
            }
        });
    }
}

void BagManager::TileMapEntityItems_CollectionChanged(Object&, const Change& change) {
    ModelDictionary::Table added;
    for (const Ref<TileMapItem>& record : change.AddedValues<Ref<TileMapItem>>()) {
        // Each record is guarded by itself, so a bad one costs only its own model. If the second
        // of three lacks a row, CreateModel throws before Set and before any list is touched, and
        // the first and third are still added below.
        Guarded(this, [&] { added.Set(record->InstanceID(), CreateModel(*record)); });
    }
    tileMapItemModels->AddRange(added);

    for (const Ref<TileMapItem>& record : change.RemovedValues<Ref<TileMapItem>>()) {
        DropModel(record->InstanceID());
    }
}

void BagManager::TileMapBubbleItems_CollectionChanged(Object&, const Change& change) {
    for (const Ref<TileMapBubbleItem>& record : change.AddedValues<Ref<TileMapBubbleItem>>()) {
        bubbleModels->Add(New<TileMapBubbleItemModel>(record->InstanceID()));
    }
    for (const Ref<TileMapBubbleItem>& record : change.RemovedValues<Ref<TileMapBubbleItem>>()) {
        // The position of a bubble's model is not stored, so it is searched by instance ID; a
        // record without a model is passed over.
        const int index = bubbleModels->Items().IndexWhere(
            [&](const Ref<TileMapBubbleItemModel>& model) { return model->InstanceID() == record->InstanceID(); });
        if (index >= 0) {
            bubbleModels->RemoveAt(index);
        }
    }
}

Ref<TileMapItemModel> BagManager::CreateModel(const TileMapItem& record) {
    const int64_t id = record.InstanceID();
    const Row<TileMapItemData> row = GameDataSet::Instance().GetTileMapItemData(record.ItemID());
    if (!row) {
        throw DataError(Format("The map item {0} ({1}) lacks a row", id, record.ItemID()));
    }
    switch (row->Catgory) {
    case TileMapItemCatgory::Normal:
        // The super item shares the Normal category and is told apart by its item ID. Its model
        // has its own type but goes into the normal list, so whoever walks that list meets it too.
        return row->ItemID == Config::SuperEntity ? MakeInto<SuperTileMapItemModel>(*kinds.NormalTileMapItemModels, id)
                                                  : Make(kinds.NormalTileMapItemModels, id);
    case TileMapItemCatgory::Pollution:
        return Make(kinds.PollutionTileMapItemModels, id);
    case TileMapItemCatgory::Maintain:
        return Make(kinds.MaintainTileMapItemModels, id);
    case TileMapItemCatgory::Box:
        return Make(kinds.BoxTileMapItemModels, id);
    case TileMapItemCatgory::RawMaterial:
        return Make(kinds.RawMaterialTileMapItemModels, id);
    case TileMapItemCatgory::Collect:
        return Make(kinds.CollectTileMapItemModels, id);
    case TileMapItemCatgory::CollectAndFix:
        return Make(kinds.CollectFixTileMapItemModels, id);
    case TileMapItemCatgory::PanPre:
        return Make(kinds.PanPreTileMapItemModels, id);
    case TileMapItemCatgory::Pan:
        return Make(kinds.PanTileMapItemModels, id);
    case TileMapItemCatgory::Crop:
        return Make(kinds.CropTileMapItemModels, id);
    case TileMapItemCatgory::Food:
        return Make(kinds.FoodTileMapItemModels, id);
    case TileMapItemCatgory::Human:
        return Make(kinds.HumanTileMapItemModels, id);
    case TileMapItemCatgory::Animal:
        return Make(kinds.AnimalTileMapItemModels, id);
    case TileMapItemCatgory::Nutrition:
        return Make(kinds.NutritionTileMapItemModels, id);
    case TileMapItemCatgory::Build:
        return CreateBuildModel(record);
    }
    // Reached by a category without a case above. The handler's guard confines the error to this
    // one record.
    throw DataError(Format("The map item {0} is of no known category", record.ItemID()));
}

Ref<TileMapItemModel> BagManager::CreateBuildModel(const TileMapItem& record) {
    const int64_t id = record.InstanceID();
    // The item table says only that this is a building; its kind comes from a second table under
    // the same item ID. A missing row and a kind without a case both end in the throw below.
    if (const Row<BuildTileMapItemData> row = GameDataSet::Instance().GetBuildTileMapItemData(record.ItemID())) {
        switch (row->Catgory) {
        case BuildCatgory::Normal:
            return Make(kinds.BuildTileMapItemModels, id);
        case BuildCatgory::Landscape:
            return Make(kinds.LandscapeBuildTileMapItemModels, id);
        case BuildCatgory::Anteroom:
            return Make(kinds.AnteroomTileMapItemModels, id);
        case BuildCatgory::NutritionRoom:
            return Make(kinds.NutritionRoomTileMapItemModels, id);
        }
    }
    throw DataError(Format("The building {0} is of no known kind", record.ItemID()));
}

void BagManager::DropModel(int64_t instanceID) {
    // A record whose model could not be made has nothing to drop.
    if (!GetTileMapItemModel(instanceID)) {
        return;
    }
    // The kind's list comes first and the dictionary last, so code that reacts to the list's
    // change can still find the model by its ID.
    if (const std::function<void()> removal = kindListRemovals.Take(instanceID)) {
        removal();
    }
    tileMapItemModels->Remove(instanceID);
}

// Compares kinds, not instances: an item checked against itself passes, so a caller has to rule
// that out. Equal items still fail if their row names no MergeItemID, that is, nothing to merge
// into.
bool BagManager::CanMerge(std::string_view oneItemID, std::string_view twoItemID) const {
    if (oneItemID != twoItemID) {
        return false;
    }
    const Row<TileMapItemData> row = GameDataSet::Instance().GetTileMapItemData(oneItemID);
    return row && !row->MergeItemID.empty();
}

Ref<TileMapItem> BagManager::GetTileMapItem(int64_t instanceID) const {
    return inventoryMsg->TileMapEntityItems().Get(instanceID);
}

Ref<TileMapItem> BagManager::GetTileMapItem(Vec2PosInt cell) const {
    // The grid holds the instance ID of the entity on a cell, and the record is then found by that
    // ID. A cell without a mark gives null.
    const auto* mark =
        GridInformationSimplify::Instance()->GetPositionProperty(cell, InformationType::EntityPutNotOverrite);
    return mark ? GetTileMapItem(mark->instanceID) : nullptr;
}

Ref<TileMapItemModel> BagManager::GetTileMapItemModel(int64_t instanceID) const {
    return tileMapItemModels->Get(instanceID);
}

Ref<TileMapItemModel> BagManager::GetTileMapItemModel(Vec2PosInt cell) const {
    const Ref<TileMapItem> record = GetTileMapItem(cell);
    // Goes from cell to record to model, and can be null even with a record there, as when its
    // model could not be made.
    return record ? GetTileMapItemModel(record->InstanceID()) : nullptr;
}

Ref<HumanTileMapItemModel> BagManager::GetHumanTileMapItemModelByPathTilePos(Vec2PosInt pathCell) const {
    const Vec3Pos center = TileMapGridRoot::Instance()->PathCellCenter(pathCell);
    // The position must equal the cell's centre exactly, so a keeper between two cells is not
    // found. With several on one cell, the first in the list is returned.
    return kinds.HumanTileMapItemModels->Items().FirstWhere(
        [&](const Ref<HumanTileMapItemModel>& keeper) { return keeper->LocalOnPath() && keeper->RealPos() == center; });
}

int BagManager::WorldLineLevel(RewardLineType line) const {
    // The level rule asks for a count by item ID, and each question walks all the models: three
    // models of one item give 3. The cost grows with the items on the map times the IDs asked for.
    return WorldLine::Level(line, [&](std::string_view itemID) {
        return static_cast<int>(std::count_if(tileMapItemModels->begin(), tileMapItemModels->end(),
                                              [&](const auto& entry) { return entry.second->ItemID() == itemID; }));
    });
}

} // namespace ostrel
