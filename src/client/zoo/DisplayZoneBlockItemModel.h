#pragma once

#include "engine/scene/Routine.h"
#include "framework/binding/BindableObject.h"
#include "framework/collections/ObservableCollection.h"
#include "server/link/Messages.h"
#include "server/link/Results.h"
#include "server/rules/ZoneBlock.h"

namespace ostrel {

class DisplayZoneItemModel;
class RecipeItemModel;
class SceneObject;
class TileMapItemModel;

/// One of the four places of an enclosure. Its animal orders food, which a feeder cooks and serves, and pays for it in
/// things. While it is open and empty, a placeholder offers to move the best animal at hand in.
class DisplayZoneBlockItemModel final : public BindableObject {
    OSTREL_OBJECT(DisplayZoneBlockItemModel, BindableObject)
public:
    OSTREL_NESTED_ENUM(DisplayZoneBlockFeedState, NoOrder, NewOrder, OrderDoingQueue, OrderDoing, WaitingFeed,
                       FeedDoneReward);

    /// `fields` picks this block out of the enclosure's mirrored record and its row.
    DisplayZoneBlockItemModel(DisplayZoneItemModel& zone, ZoneBlock fields, MapDisplayZoneBlockData places,
                              List<Vec2PosInt> tiles);
    void CreatVirtualEntity(SceneObject& parent);
    void Release();

    int Block() const { return fields.Number(); }
    const std::string& OwnerDisplayZone() const { return fields.ZoneID(); }
    const MapDisplayZoneBlockData& NestMapDisplayZoneBlockData() const { return places; }
    const List<Vec2PosInt>& Tiles() const { return tiles; }
    Vector3 FeedPoint() const { return places.FeederPos; }
    Vector3 FixedPoint() const { return places.FixPos; }
    bool BeFog() const { return beFog; }
    void SetBeFog(bool value) { SetProperty(beFog, value, "BeFog"); }

    /// What it draws to each visit.
    int TouristCount() const { return fields.TouristCount(); }
    const List<std::string>& Tourists() const { return fields.Tourists(); }

    // The animal

    const List<StringIntData>& CanDisplayEntitys() const { return fields.Animals(); }
    Ref<TileMapItemModel> CurTileMapItemModel() const { return curTileMapItemModel; }
    void RefreshAnimal();
    bool ShowVirtualEntity() const;
    /// The nearest of the finest animals that it takes and that are not on show.
    Ref<TileMapItemModel> VirtualEntityTarget() const;
    std::string VirtualEntityIcon() const;
    bool ShowVirtualEntityInfo() const { return showVirtualEntityInfo; }
    void SetShowVirtualEntityInfo(bool value) { SetProperty(showVirtualEntityInfo, value, "ShowVirtualEntityInfo"); }
    void TryDisplayFitEntity();

    // Feeding

    DisplayZoneBlockFeedState CurDisplayZoneBlockFeedState() const;
    bool WaitsForCook() const { return CurDisplayZoneBlockFeedState() == DisplayZoneBlockFeedState::OrderDoingQueue; }
    /// Call when the record's feed data have changed.
    void RefreshFeedState();
    /// Null without an order.
    Ref<RecipeItemModel> CurRecipeItemModel() const;
    bool EnoughRecipeMaterial() const;
    TimeSpan RemainTimeSpan() const;
    std::string RemainTimeString() const { return RemainTimeSpan().ToString(R"(hh\:mm\:ss)"); }
    int AccelerateConsumeAmount() const;
    bool AccelerateFree() const { return AccelerateConsumeAmount() == 0; }

    /// No more new orders show than there are free feeders.
    bool ShowNewOrder() const { return showNewOrder && !showNewOrderLock; }
    void SetShowNewOrder(bool value);
    bool ShowBubble() const {
        return ShowNewOrder() || CurDisplayZoneBlockFeedState() > DisplayZoneBlockFeedState::NewOrder;
    }

    // While the first feeding is taught, these report its steps; then a short larder opens the crop-finding box.
    void ClickBubbleCommand();
    void OrderDoCommand();
    void AccelerateCommand();
    void FeedCommand();
    void EndFeedCommand();

    /// A tutorial hides the new order. The balloon follows at once, also for an order counted while it was hidden.
    bool ShowNewOrderLock() const { return showNewOrderLock; }
    void SetShowNewOrderLock(bool value);

private:
    void AnnounceFeedState();
    void ShowShortLarder();
    void Tick();
    void OnVirtualEntityClicked();
    void OnAnimalsChanged(Object& sender, const NotifyCollectionChangedEventArgs& change);
    void OnFeedEnded(const std::string& zoneID, int block, CellSet unused, InventoryResult result);

    Weak<DisplayZoneItemModel> zone;
    ZoneBlock fields;
    MapDisplayZoneBlockData places;
    List<Vec2PosInt> tiles;
    Weak<TileMapItemModel> curTileMapItemModel;
    /// The placeholder that stands for the animal while the block has none.
    Weak<SceneObject> virtualEntity;
    RoutineHandle flyRoutine;
    DisplayZoneBlockFeedState announcedState{};
    bool beFog = false;
    bool showNewOrder = false;
    bool showNewOrderLock = false;
    bool showVirtualEntityInfo = false;
    bool inputLock = false;
};

} // namespace ostrel
