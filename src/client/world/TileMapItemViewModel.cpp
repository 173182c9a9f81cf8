/*
 * Keeps the drawn map in step with the inventory and the server's replies. Initialize draws what
 * is already there and then subscribes; from then on collection changes create and release
 * entities and bubbles, and replies to merges, orders and handbook unlocks set off sounds, flights
 * and camera moves. It also counts the keepers at work, caches the cells where something can be
 * put, and closes open info on a tap. The cells reserved for entities still to come are shared by
 * all instances through MapWide.
 */
#include "client/world/TileMapItemViewModel.h"

#include "client/panels/handbook/HandbookViewModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/MapFeedback.h"
#include "client/world/TileMapBubbleItemModel.h"
#include "client/world/items/RawMaterialTileMapItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "server/link/ClientService.h"

namespace ostrel {

namespace {

using Counter = UIItemFlyManager::TargetType;

// Lives apart from any one view model, so the static methods can reach it. The weak reference does
// not keep the view model alive.
struct MapWide : Service<MapWide> {
    Weak<TileMapItemViewModel> initInstance;
    OrderedSet<Vec2PosInt> pendingCells;
};

Ref<TileMapItemModel> ModelOf(int64_t instanceID) {
    return BagManager::Instance().GetTileMapItemModel(instanceID);
}

AudioName MergeSound(int consumed, int created) {
    // Five items merged into two and three merged into one have sounds of their own; another
    // outcome, such as six into two, gets MultiMerge.
    if (consumed == 5 && created == 2) {
        return AudioName::Merge5To2;
    }
    return consumed == 3 && created == 1 ? AudioName::Merge3To1 : AudioName::MultiMerge;
}

// Opens the info of the first Maintain item among the created ones and stops there, so one merge
// opens at most one. Ids that have no model are passed over.
void OfferGrooming(const IdSet& created) {
    for (const int64_t id : created) {
        const Ref<TileMapItemModel> model = ModelOf(id);
        if (model && model->Catgory() == TileMapItemCatgory::Maintain) {
            model->SetShowInfo(true);
            return;
        }
    }
}

} // namespace

OSTREL_REFLECT(TileMapItemViewModel) {
    OSTREL_READ_ONLY(OverritePutableSum, NpcRemainCount, FeedNpcCount, FeedNpcRemainCount, NpcCountDesc, HasIdleNpc);
    OSTREL_READ_ONLY(FlyIconName, FlyTrigger);
    type.Property("TargetType", [](Self&) { return Counter::Material; });
    type.Property("LockFogItemModels", [](Self&) { return GameStateManager::Instance().LockFogItemModels(); });
// Offers each list under its own name. The getter asks BagManager at every read, so the view model
// holds no copy that could go stale.
#define OSTREL_OFFER_LIST(Model, Name) type.Property(#Name, [](Self&) { return BagManager::Instance().Name(); });
    OSTREL_MAP_ITEM_LISTS(OSTREL_OFFER_LIST)
    OSTREL_OFFER_LIST(TileMapBubbleItemModel, TileMapBubbleItemModels)
}

Ref<TileMapItemViewModel> TileMapItemViewModel::Init_Instance() {
    return MapWide::Instance().initInstance;
}

void TileMapItemViewModel::Initialize() {
    MapWide::Instance().initInstance = this;
    TileMapGridRoot::Instance()->InitZooMapData();

    BagManager& bag = BagManager::Instance();
    const ItemModels models = bag.TileMapItemModels()->Values();
    RefreshInstiate(models, false, false, false);
    // A second pass, so that RefreshAround runs only after the first has gone through all the
    // models and put their entities on the map.
    for (const Ref<TileMapItemModel>& model : models) {
        Guarded(model.Get(), [&] { model->RefreshAround(); });
    }
    RefreshBubbleInstiate(bag.TileMapBubbleItemModels()->Items());
    InitializeLockFogItem();
    UpdateNpcCount();
    UpdateRawMaterialCollectionAction(models);

    // The handlers go on last, after the first fill, which they would otherwise have to share.
    // Release takes off the same six, so a handler added here needs its removal there.
    bag.InventoryMsg()->TileMapEntityItems().CollectionChanged.Add(this, &Self::TileMapEntityItems_CollectionChanged);
    bag.TileMapItemModels()->CollectionChanged.Add(this, &Self::TileMapItemModels_CollectionChanged);
    bag.TileMapBubbleItemModels()->CollectionChanged.Add(this, &Self::TileMapBubbleItemModels_CollectionChanged);
    ClientService& client = ClientService::Instance();
    client.ReplyMergeEntityEvent.Add(this, &Self::Instance_ReplyMergeEntityEvent);
    client.ReplyEndPanOrderEvent.Add(this, &Self::Instance_ReplyEndPanOrderEvent);
    client.PushHandbookUnlockEvent.Add(this, &Self::Instance_PushHandbookUnlockEvent);
}

void TileMapItemViewModel::Release() {
    BagManager& bag = BagManager::Instance();
    bag.InventoryMsg()->TileMapEntityItems().CollectionChanged.Remove(this,
                                                                      &Self::TileMapEntityItems_CollectionChanged);
    bag.TileMapItemModels()->CollectionChanged.Remove(this, &Self::TileMapItemModels_CollectionChanged);
    bag.TileMapBubbleItemModels()->CollectionChanged.Remove(this, &Self::TileMapBubbleItemModels_CollectionChanged);
    ClientService& client = ClientService::Instance();
    client.ReplyMergeEntityEvent.Remove(this, &Self::Instance_ReplyMergeEntityEvent);
    client.ReplyEndPanOrderEvent.Remove(this, &Self::Instance_ReplyEndPanOrderEvent);
    client.PushHandbookUnlockEvent.Remove(this, &Self::Instance_PushHandbookUnlockEvent);
}

// Entities come and go in the middle of a push, so what one of them throws must cost that one alone.

void TileMapItemViewModel::RefreshInstiate(const ItemModels& models, bool spawnEffect, bool refreshAround,
                                           bool refreshBefog) {
    // The first fill passes false for all three flags, and a later change passes true for all
    // three. Only with refreshBefog is the fog at the item's cell read here and the handbook
    // checked.
    for (const Ref<TileMapItemModel>& model : models) {
        Guarded(model.Get(), [&] {
            model->InstantiateOstrelTileMapEntity(model->NestMessage()->CreateType(), spawnEffect, !refreshBefog);
            if (refreshAround) {
                model->RefreshAround();
            }
            if (refreshBefog) {
                model->RefreshBeFog(TileMapGridRoot::Instance()->GetBeFog(model->TilePos()));
                model->CheckHandBook();
            }
        });
    }
}

void TileMapItemViewModel::ReleaseInstiate(const ItemModels& models) {
    for (const Ref<TileMapItemModel>& model : models) {
        Guarded(model.Get(), [&] {
            // The neighbours are refreshed while the model has not yet been released, since
            // Release ends its use on the map.
            model->RefreshNeighbours();
            model->Release();
        });
    }
    // One check serves the whole batch, after all releases, and only if an obstacle was among the
    // removed items.
    if (models.Any([](const Ref<TileMapItemModel>& model) { return model->Obstacle(); })) {
        GameStateManager::Instance().CheckBlocked(TileMapGridRoot::Instance()->ZooMapItemData());
    }
}

void TileMapItemViewModel::RefreshBubbleInstiate(const BubbleModels& models) {
    for (const Ref<TileMapBubbleItemModel>& model : models) {
        Guarded(model.Get(), [&] { model->InstantiateOstrelTileMapBubble(); });
    }
}

void TileMapItemViewModel::ReleaseBubbleInstiate(const BubbleModels& models) {
    for (const Ref<TileMapBubbleItemModel>& model : models) {
        model->Release();
    }
}

void TileMapItemViewModel::InitializeLockFogItem() {
    const GameStateManager& state = GameStateManager::Instance();
    for (const Ref<LockFogItemModel>& fog : *state.LockFogItemModels()) {
        // An area without a record in the state is left as it is.
        if (const Ref<LockFogState> record = state.StateMsg()->LockFogStates().Get(fog->ItemID())) {
            Guarded(fog.Get(), [&] { fog->SetMessage(record); });
        }
    }
    // The path marks are laid once, after the records are bound, because whether an area is still
    // locked is read from its record.
    LockFogItemModel::RefreshFogPathMarks();
}

// Entities coming or going change both the cells that are free and the keepers that count, so both
// are worked out again.
void TileMapItemViewModel::TileMapEntityItems_CollectionChanged() {
    RefreshOverritePutableSum();
    UpdateNpcCount();
}

void TileMapItemViewModel::TileMapItemModels_CollectionChanged(Object&, const Change& change) {
    const ItemModels added = change.AddedValues<Ref<TileMapItemModel>>();
    // The collect callback is attached before the entity is made, so a raw material is never on
    // the map without it.
    UpdateRawMaterialCollectionAction(added);
    RefreshInstiate(added, true, true, true);
    ReleaseInstiate(change.RemovedValues<Ref<TileMapItemModel>>());
}

void TileMapItemViewModel::TileMapBubbleItemModels_CollectionChanged(Object&, const Change& change) {
    RefreshBubbleInstiate(change.AddedValues<Ref<TileMapBubbleItemModel>>());
    ReleaseBubbleInstiate(change.RemovedValues<Ref<TileMapBubbleItemModel>>());
}

// Ends any drag and closes the open info of items and zones, except for the item and zone the
// caller names, so a tapped one can keep its own open.
void TileMapItemViewModel::AnyClick(int64_t skipInstanceID, std::string_view skipZoneID) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    grid->SetDragEntity(nullptr);
    grid->OnAnyClick();
    if (!Instance()) {
        return;
    }
    for (const auto& [id, model] : *BagManager::Instance().TileMapItemModels()) {
        if (id != skipInstanceID && model->ShowInfo()) {
            model->SetShowInfo(false);
        }
    }
    for (const Ref<DisplayZoneItemModel>& zone : *GameStateManager::Instance().DisplayZoneItemModels()) {
        if (zone->ItemID() != skipZoneID && zone->ShowInfo()) {
            zone->SetShowInfo(false);
        }
    }
}

void TileMapItemViewModel::OpenRemoveMsgBox(const Ref<TileMapItemModel>& model) {
    const int64_t id = model->InstanceID();
    // The model may have been removed or replaced since the caller got hold of it; then no box
    // opens.
    if (ModelOf(id) != model) {
        return;
    }
    // An item that a lesson still to come holds is no more the spade's than the player's.
    if (model->LessonHold() != 0) {
        return SayNotNow(Localized(TranslationID::Hint_HeldForLesson));
    }
    // The server would refuse it, and the box would promise what does not happen.
    if (!model->NestData()->CanRemove) {
        return ShowToast(Localized(TranslationID::Hint_CannotRemove));
    }
    // The callback keeps the id and not the model, so an open box does not hold the item. Yes only
    // asks the server; the item leaves the map when the inventory changes.
    const auto onAnswer = [id](MessageBoxResult answer) {
        if (answer == MessageBoxResult::Yes) {
            GameAudioManager::Play(AudioName::RemoveEntity);
            ClientService::Instance().ServerService()->RemoveEntity(id);
        }
    };
    MessageBoxManager::Instance()->Open(MainMenuStateName::RemoveEntityMessageBox,
                                        {.iconName = model->IconName(), .resultCallback = onAnswer});
}

const List<Vec2PosInt>& TileMapItemViewModel::OverritePutable() const {
    // Built on first use and kept until RefreshOverritePutableSum drops it. A cell must be putable
    // on the map and bear none of the three marks, for entity, fog and blocked.
    if (!overritePutable) {
        const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
        overritePutable = layers->GetAllMapPutable().Where([&](Vec2PosInt cell) {
            return !layers->Has(cell, InformationType::EntityPutNotOverrite) &&
                   !layers->Has(cell, InformationType::FogPutNotOverrite) &&
                   !layers->Has(cell, InformationType::BlockedPutNotOverrite);
        });
    }
    return *overritePutable;
}

void TileMapItemViewModel::RefreshOverritePutableSum() {
    overritePutable.reset();
    NotifyPropertyChanged("OverritePutableSum");
}

Vec2PosInt TileMapItemViewModel::RandomPutablePos() const {
    const List<Vec2PosInt>& cells = OverritePutable();
    // An empty list answers Vec2PosInt::Zero, as there is no cell to draw from.
    return cells.IsEmpty() ? Vec2PosInt::Zero : cells[App().Rng().Range(0, cells.Count())];
}

OrderedSet<Vec2PosInt>& TileMapItemViewModel::PendingInstiateEntitys() {
    return MapWide::Instance().pendingCells;
}

// Marks the cells both on the grid layer and in the shared pending set. They stay reserved until
// the caller runs the returned action, which takes back both marks, so that action must not be
// dropped.
Action TileMapItemViewModel::ReserveCells(List<Vec2PosInt> cells) {
    const Weak<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    for (const Vec2PosInt cell : cells) {
        layers->SetPositionProperty(cell, InformationType::EntityPutNotPending);
        PendingInstiateEntitys().Add(cell);
    }
    return [layers, cells = std::move(cells)] {
        for (const Vec2PosInt cell : cells) {
            layers->ErasePositionProperty(cell, InformationType::EntityPutNotPending);
            PendingInstiateEntitys().Remove(cell);
        }
    };
}

void TileMapItemViewModel::UpdateNpcCount() {
    npcCount = workingAdministratorCount = feedNpcCount = workingFeederCount = 0;
    for (const Ref<HumanTileMapItemModel>& keeper : *BagManager::Instance().HumanTileMapItemModels()) {
        // Keepers under fog or blocked count neither as present nor as busy.
        if (keeper->BeFog() || keeper->Blocked()) {
            continue;
        }
        // Set on every count, so a keeper that has newly appeared also reports its changes.
        // Assigning it again just replaces the same callback.
        keeper->OnHumanStateChanged = {this, &Self::UpdateNpcCount};
        const bool busy = keeper->InWork() || keeper->CurHumanMoveState() == HumanMoveState::Run;
        if (keeper->HumanCatgory() == HumanCatgory::Administrator) {
            ++npcCount;
            // A busy keeper adds one and an idle one adds zero. Running counts as busy even before
            // the work begins.
            workingAdministratorCount += busy;
        } else {
            ++feedNpcCount;
            workingFeederCount += busy;
        }
    }
    NotifyPropertiesChanged({"NpcRemainCount", "FeedNpcCount", "FeedNpcRemainCount", "NpcCountDesc"});
}

std::string TileMapItemViewModel::NpcCountDesc() const {
    // With npcCount at 3 and NpcRemainCount() at 2 this reads "2/3"; with nobody idle it reads
    // "0/3", the zero in red.
    return HasIdleNpc() ? Format("{0}/{1}", NpcRemainCount(), npcCount) : Format("<color=red>0</color>/{0}", npcCount);
}

bool TileMapItemViewModel::CheckNpcState(const Callback<bool()>& enoughHearts) {
    UpdateNpcCount();
    // Hearts are asked about only when a keeper is idle. After a failure, an idle keeper therefore
    // means that hearts were short, and none idle means that all are busy.
    if (HasIdleNpc() && enoughHearts()) {
        return true;
    }
    ShowToast(Localized(HasIdleNpc() ? TranslationID::Npc_NoEnoughHeart : TranslationID::Npc_Busy));
    return false;
}

void TileMapItemViewModel::UpdateRawMaterialCollectionAction(const ItemModels& models) {
    for (const Ref<TileMapItemModel>& model : models) {
        if (const auto rawMaterial = Cast<RawMaterialTileMapItemModel>(model)) {
            rawMaterial->OnCollectItem = {this, &Self::OnCollectRawMaterial};
        }
    }
}

void TileMapItemViewModel::OnCollectRawMaterial(RawMaterialTileMapItemModel& model, Vector2 screenPoint) {
    // Set before any flight starts, because FlyIconName() takes its icon from this model.
    currentRawMaterial = &model;
    const Reward& reward = model.GetReward();
    // Currency and HealtyValue fly from the item's place on the map, in a number that suits the
    // amount. Other rewards send a single icon from the screen point, except SpecialItem, for
    // which nothing flies here.
    if (reward.ItemType == ItemType::Currency || model.TargetType() == Counter::HealtyValue) {
        FlyToCounter(model.EntityData()->WorldPos(), model.TargetType(), reward.Amount);
    } else if (reward.ItemType != ItemType::SpecialItem) {
        UIItemFlyManager::Instance()->DoItemFly(screenPoint, model.TargetType(), FlyIconName(), 1);
    }
}

std::string TileMapItemViewModel::FlyIconName() const {
    return currentRawMaterial ? currentRawMaterial->NestData()->Icon : "";
}

void TileMapItemViewModel::Instance_ReplyMergeEntityEvent(IdSet consume, IdSet remain, CellSet, IdSet creat,
                                                          InventoryResult result) {
    OfferGrooming(creat);
    // The dragged item may have survived with its cell unchanged, and is still drawn on the target.
    for (const IdSet& ids : {consume, remain}) {
        for (const int64_t id : ids) {
            if (const Ref<TileMapItemModel> survivor = ModelOf(id)) {
                survivor->RefreshPos();
            }
        }
    }
    if (result != InventoryResult::Success) {
        return;
    }
    GameAudioManager::Play(MergeSound(consume->Count(), creat->Count()));
    // Only the first created item can add a sound of its own, on top of the merge sound.
    const Ref<TileMapItemModel> first = creat->IsEmpty() ? nullptr : ModelOf(creat->First());
    if (first && !first->NestData()->BeMergePlayAudio.empty()) {
        GameAudioManager::Play(first->NestData()->BeMergePlayAudio);
    }
}

void TileMapItemViewModel::Instance_ReplyEndPanOrderEvent(int64_t, Vec2PosInt cell, InventoryResult result) {
    constexpr float seconds = 0.3f;
    // Only a successful order moves the camera, which glides to the centre of the order's cell in
    // 0.3 seconds.
    if (result == InventoryResult::Success) {
        const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
        grid->CameraMoveTo(grid->EntityCellCenter(cell), seconds);
    }
}

void TileMapItemViewModel::Instance_PushHandbookUnlockEvent(int64_t instanceID) {
    const Ref<TileMapItemModel> model = ModelOf(instanceID);
    // The flight needs an item that is drawn on the map to start from and a handbook that is
    // already unlocked to fly to.
    if (!model || !model->RootTransform() || !HandbookViewModel::Instance()->SystemUnlock()) {
        return;
    }
    if (const auto part = GameDataSet::Instance().handbookPartDictionary.Get(model->ItemID())) {
        // DoItemFly starts from a screen point, so the item's world position goes through the map
        // camera first.
        const Vector2 from = TileMapGridRoot::Instance()->mapCamera->WorldToScreen(model->RootTransform()->Position());
        UIItemFlyManager::Instance()->DoItemFly(from, Counter::Handbook, part->IconName, 1);
    }
}

} // namespace ostrel
