#pragma once

#include "engine/core/Application.h"
#include "framework/collections/ObservableList.h"
#include "server/state/InventoryMessage.h"

/// The list of each kind of map item, as (class of its models, name).
#define OSTREL_MAP_ITEM_LISTS(LIST)                                                                                    \
    LIST(TileMapItemModel, NormalTileMapItemModels)                                                                    \
    LIST(PollutionTileMapItemModel, PollutionTileMapItemModels)                                                        \
    LIST(MaintainTileMapItemModel, MaintainTileMapItemModels)                                                          \
    LIST(BoxTileMapItemModel, BoxTileMapItemModels)                                                                    \
    LIST(RawMaterialTileMapItemModel, RawMaterialTileMapItemModels)                                                    \
    LIST(CollectTileMapItemModel, CollectTileMapItemModels)                                                            \
    LIST(CollectFixTileMapItemModel, CollectFixTileMapItemModels)                                                      \
    LIST(PanPreTileMapItemModel, PanPreTileMapItemModels)                                                              \
    LIST(PanTileMapItemModel, PanTileMapItemModels)                                                                    \
    LIST(CropTileMapItemModel, CropTileMapItemModels)                                                                  \
    LIST(FoodTileMapItemModel, FoodTileMapItemModels)                                                                  \
    LIST(HumanTileMapItemModel, HumanTileMapItemModels)                                                                \
    LIST(BuildTileMapItemModel, BuildTileMapItemModels)                                                                \
    LIST(LandscapeBuildTileMapItemModel, LandscapeBuildTileMapItemModels)                                              \
    LIST(AnteroomTileMapItemModel, AnteroomTileMapItemModels)                                                          \
    LIST(NutritionRoomTileMapItemModel, NutritionRoomTileMapItemModels)                                                \
    LIST(AnimalTileMapItemModel, AnimalTileMapItemModels)                                                              \
    LIST(NutritionTileMapItemModel, NutritionTileMapItemModels)

namespace ostrel {

#define OSTREL_DECLARE_MODEL(Model, Name) class Model;
OSTREL_MAP_ITEM_LISTS(OSTREL_DECLARE_MODEL)
#undef OSTREL_DECLARE_MODEL

class FragmentItemModel;
class TileMapBubbleItemModel;

/// The client's mirror of the inventory. It keeps one model for each ingredient, map item and bubble, and is where
/// the rest of the client finds them. Their entities are the business of `TileMapItemViewModel`.
class BagManager final : public Object, public Service<BagManager> {
public:
    template <class Model>
    using Models = ObservableList<Ref<Model>>;
    using ModelDictionary = ObservableDictionary<int64_t, Ref<TileMapItemModel>>;

    BagManager();

    /// Starts to follow the server's pushes, with an empty mirror.
    void CreateInstance();
    /// Stops, and drops the models without releasing their entities.
    void ClearInstance();

    const Ref<InventoryMessage>& InventoryMsg() const { return inventoryMsg; }
    const Ref<Models<FragmentItemModel>>& RawMaterials() const { return rawMaterials; }
    Ref<FragmentItemModel> GetFragmentItemModel(std::string_view itemID) const {
        return fragmentItemModels.Get(itemID);
    }
    /// By instance ID. Each is also in the one list of its kind.
    const Ref<ModelDictionary>& TileMapItemModels() const { return tileMapItemModels; }
    const Ref<Models<TileMapBubbleItemModel>>& TileMapBubbleItemModels() const { return bubbleModels; }

#define OSTREL_LIST_GETTER(Model, Name)                                                                                \
    const Ref<Models<Model>>& Name() const {                                                                           \
        return kinds.Name;                                                                                             \
    }
    OSTREL_MAP_ITEM_LISTS(OSTREL_LIST_GETTER)
#undef OSTREL_LIST_GETTER

    /// Whether the two are the same item, and that has a next level.
    bool CanMerge(std::string_view oneItemID, std::string_view twoItemID) const;

    // These give null when nothing is found. Any cell of an item's shape finds the item.
    Ref<TileMapItem> GetTileMapItem(int64_t instanceID) const;
    Ref<TileMapItem> GetTileMapItem(Vec2PosInt cell) const;
    Ref<TileMapItem> GetTileMapItem(int x, int y) const {
        return GetTileMapItem(Vec2PosInt(x, y));
    }
    Ref<TileMapItemModel> GetTileMapItemModel(int64_t instanceID) const;
    Ref<TileMapItemModel> GetTileMapItemModel(Vec2PosInt cell) const;
    Ref<TileMapItemModel> GetTileMapItemModel(int x, int y) const {
        return GetTileMapItemModel(Vec2PosInt(x, y));
    }
    template <class Model>
    Ref<Model> GetTileMapItemModel(int64_t instanceID) const {
        return Cast<Model>(GetTileMapItemModel(instanceID).GetObject());
    }
    /// The keeper who has left the cells and stands in the very middle of this cell of the path grid.
    Ref<HumanTileMapItemModel> GetHumanTileMapItemModelByPathTilePos(Vec2PosInt pathCell) const;

    int GetMainWorldLineLv() const {
        return WorldLineLevel(RewardLineType::Main);
    }
    int GetFeederWroldLineLv() const {
        return WorldLineLevel(RewardLineType::Feeder);
    }

private:
    using Change = NotifyCollectionChangedEventArgs;

    void clientService_PushInventoryInfoEvent(BitBuffer& buffer);
    void FragmentItems_CollectionChanged(Object& sender, const Change& change);
    void TileMapEntityItems_CollectionChanged(Object& sender, const Change& change);
    void TileMapBubbleItems_CollectionChanged(Object& sender, const Change& change);

    /// These two make the model of the record's kind and put it on that kind's list. They throw on missing data.
    Ref<TileMapItemModel> CreateModel(const TileMapItem& record);
    Ref<TileMapItemModel> CreateBuildModel(const TileMapItem& record);
    template <class Model, class Listed>
    Ref<TileMapItemModel> MakeInto(ObservableList<Ref<Listed>>& list, int64_t instanceID);
    template <class Model>
    Ref<TileMapItemModel> Make(const Ref<ObservableList<Ref<Model>>>& list, int64_t instanceID) {
        return MakeInto<Model>(*list, instanceID);
    }
    void DropModel(int64_t instanceID);
    int WorldLineLevel(RewardLineType line) const;

    Ref<InventoryMessage> inventoryMsg;
    Dictionary<std::string, Ref<FragmentItemModel>> fragmentItemModels;
    Ref<Models<FragmentItemModel>> rawMaterials;
    Ref<ModelDictionary> tileMapItemModels;
    Ref<Models<TileMapBubbleItemModel>> bubbleModels;
    /// For each map item, what takes its model off its kind's list.
    Dictionary<int64_t, std::function<void()>> kindListRemovals;
    struct {
#define OSTREL_LIST_MEMBER(Model, Name) Ref<Models<Model>> Name;
        OSTREL_MAP_ITEM_LISTS(OSTREL_LIST_MEMBER)
#undef OSTREL_LIST_MEMBER
    } kinds;
};

} // namespace ostrel
