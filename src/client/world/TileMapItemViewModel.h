#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "framework/collections/ObservableCollection.h"
#include "server/link/Messages.h"
#include "server/link/Results.h"

namespace ostrel {

class RawMaterialTileMapItemModel;
class TileMapBubbleItemModel;
class TileMapItemModel;

/// Gives the models of `BagManager` their entities in the game scene, and keeps what the whole map asks about:
/// which cells are free or awaited by a flying reward, and how many keepers are idle.
class TileMapItemViewModel final : public PanelViewModel<TileMapItemViewModel> {
    OSTREL_OBJECT(TileMapItemViewModel, BindableObject)
public:
    using ItemModels = List<Ref<TileMapItemModel>>;
    using BubbleModels = List<Ref<TileMapBubbleItemModel>>;

    /// Set from the first step of `Initialize`, for the models that get their entities during it.
    static Ref<TileMapItemViewModel> Init_Instance();

    void Initialize() override;
    void Release() override;

    /// What every tap on the map does: closes each info bubble but those of the item and the enclosure named.
    static void AnyClick(int64_t skipInstanceID = -1, std::string_view skipZoneID = {});
    /// Asks the player whether to remove the item.
    void OpenRemoveMsgBox(const Ref<TileMapItemModel>& model);

    // Cells

    /// The cells that an item could be put on: without fog, blockade or item.
    const List<Vec2PosInt>& OverritePutable() const;
    int OverritePutableSum() const { return OverritePutable().Count(); }
    /// The zero cell when none is free.
    Vec2PosInt RandomPutablePos() const;
    /// Says that the free cells have changed. Cheap: they are counted again only when somebody asks.
    void RefreshOverritePutableSum();

    /// The cells that a reward is flying to. An item that is made on one stays hidden until the cell leaves the set.
    static OrderedSet<Vec2PosInt>& PendingInstiateEntitys();
    /// Holds the cells for rewards in flight, in that set and against the searches for free cells.
    /// The action that is returned lets them go, and belongs to no object.
    [[nodiscard]] static Action ReserveCells(List<Vec2PosInt> cells);

    // Keepers

    int NpcRemainCount() const { return npcCount - workingAdministratorCount; }
    int FeedNpcCount() const { return feedNpcCount; }
    int FeedNpcRemainCount() const { return feedNpcCount - workingFeederCount; }
    std::string NpcCountDesc() const;
    bool HasIdleNpc() const { return NpcRemainCount() > 0; }
    void UpdateNpcCount();
    /// Whether a keeper is idle and the hearts suffice. When not, a toast says which.
    bool CheckNpcState(const Callback<bool()>& enoughHearts);

    /// Of the raw material that was picked up last.
    std::string FlyIconName() const;
    const Ref<BooleanEvent>& FlyTrigger() const { return flyTrigger; }

private:
    using Change = NotifyCollectionChangedEventArgs;

    void RefreshInstiate(const ItemModels& models, bool spawnEffect, bool refreshAround, bool refreshBefog);
    void ReleaseInstiate(const ItemModels& models);
    void RefreshBubbleInstiate(const BubbleModels& models);
    void ReleaseBubbleInstiate(const BubbleModels& models);
    void InitializeLockFogItem();
    void UpdateRawMaterialCollectionAction(const ItemModels& models);
    void OnCollectRawMaterial(RawMaterialTileMapItemModel& model, Vector2 screenPoint);

    void TileMapEntityItems_CollectionChanged();
    void TileMapItemModels_CollectionChanged(Object& sender, const Change& change);
    void TileMapBubbleItemModels_CollectionChanged(Object& sender, const Change& change);
    void Instance_ReplyMergeEntityEvent(IdSet consume, IdSet remain, CellSet emptyPos, IdSet creat,
                                        InventoryResult result);
    void Instance_ReplyEndPanOrderEvent(int64_t instanceID, Vec2PosInt cell, InventoryResult result);
    void Instance_PushHandbookUnlockEvent(int64_t instanceID);

    mutable std::optional<List<Vec2PosInt>> overritePutable; // None while it must be counted again.
    Ref<RawMaterialTileMapItemModel> currentRawMaterial;
    Ref<BooleanEvent> flyTrigger = New<BooleanEvent>();
    int npcCount = 0;
    int workingAdministratorCount = 0;
    int workingFeederCount = 0;
    int feedNpcCount = 0;
};

} // namespace ostrel
