/*
 * Gives a map item its object in the scene, keeps the two in step, and takes the object away
 * again. InstantiateOstrelTileMapEntity loads the template, copies the model's state into the
 * entity data, subscribes, and starts Spawn, a coroutine that reveals the object once its cell is
 * no longer pending. From then on changes in nestMessage are pushed into the entity data, and some
 * changes in the entity data are announced again as the model's own. Release undoes all this once
 * per instantiation, and LeaveMap then picks the way the object disappears, by DeadType.
 */
#include "client/world/items/TileMapItemModel.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/effects/MergeRewardPopManager.h"
#include "client/presentation/effects/TileAnimationEffect.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/input/Collider.h"
#include "engine/io/Resources.h"
#include "framework/binding/DataContext.h"
#include "framework/dispatch/UpdateMono.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

// The display zone is looked up before the position is asked for, and the entity data is filled
// before Subscribe, so that the first fill does not come back through this model's own handlers.
void TileMapItemModel::InstantiateOstrelTileMapEntity(TileCreateType createType, bool spawnEffect, bool checkHandBook) {
    RefreshCurDisplayItemModel();
    const auto pattern = Resources::Instance().Load<SceneObject>(Config::EntityTemplateDirectory + nestData->Template);
    const Ref<SceneObject> made =
        pattern->Instantiate(GetInstantiatePos(), TileMapGridRoot::Instance()->entityObjRoot.Get());
    entity = made->FindInChildren<ostrel::OstrelTileMapEntity>();
    entityData = entity->TileMapEntityData();
    // Arms Release again; without this, an item instantiated a second time could not be released.
    released = false;

    // Hidden by zero scale until Spawn restores it. The object already exists and FillEntityData
    // marks its cells, so the place is taken while nothing is to be seen yet.
    entity->Root()->SetLocalScale({0, 0});
    entity->humman = Catgory() == TileMapItemCatgory::Human;
    entityData->SetWorldPos(made->Position());
    FillEntityData();
    Subscribe();
    // The task is kept because Release has to stop it if the item goes while Spawn is still
    // waiting.
    spawnTask = TimeService::Instance()->StartTask(this, Spawn(createType, spawnEffect, checkHandBook));
}

// More than a copy of fields: RefreshMemoryPos also marks the item's cells on the grid, unless it
// is on display. It asks the model for Display(), not the entity data, so it may run before
// RefreshDisplay.
void TileMapItemModel::FillEntityData() {
    entityData->SetItemID(ItemID());
    entityData->SetInstanceID(InstanceID());
    entityData->SetShapeGrids(nestData->Shapes);
    entityData->SetAroundGrids(nestData->Arounds);
    entityData->SetPathNotGrids(nestData->PathNots);
    entityData->SetIsObstacle(Obstacle());
    RefreshIsStatic();
    RefreshCanMerge();
    RefreshMemoryPos();
    RefreshDisplay();
}

void TileMapItemModel::RefreshIsStatic() {
    entityData->SetIsStatic(IsStatic());
}

void TileMapItemModel::RefreshCanMerge() {
    // A row that names no merge result makes the item unmergeable.
    entityData->SetCanMerge(!nestData->MergeItemID.empty());
}

void TileMapItemModel::RefreshDisplay() {
    entityData->SetDisplay(Display());
}

// Every handler added here has its counterpart in Unsubscribe, and a new one needs both. The
// handler on the display zone is the exception: RefreshCurDisplayItemModel adds it, since the zone
// can change during the item's life.
void TileMapItemModel::Subscribe() {
    entity->OnBeginDragEvent.Add(this, &Self::OstrelTileMapEntity_OnBeginDragEvent);
    entity->OnDragEvent.Add(this, &Self::OstrelTileMapEntity_OnDragEvent);
    entity->OnDragEnterNewGridEvent.Add(this, &Self::OstrelTileMapEntity_OnDragEnterNewGridEvent);
    entity->OnEndDragEvent.Add(this, &Self::OstrelTileMapEntity_OnEndDragEvent);
    entity->OnDragGivenUpEvent.Add(this, &Self::EndDragPreview);
    entity->OnPointerClickEvent.Add(this, &Self::OstrelTileMapEntity_OnPointerClickEvent);
    entity->OnRefusedClickEvent.Add(this, &Self::OnRefusedClick);
    // A single callback and not an event, so it is assigned here and set to null in Unsubscribe.
    entity->InputValid = {this, &Self::InputValid};
    nestMessage->PropertyChanged.Add(this, &Self::NestMessage_PropertyChanged);
    entityData->PropertyChanged.Add(this, &Self::TileMapEntityData_PropertyChanged);
    // Bindings in the view read from this model, which is why TileMapEntityData_PropertyChanged
    // has to repeat the entity data's changes under the model's name.
    entityData->dataContext->SetSource(this);
}

void TileMapItemModel::Unsubscribe() {
    entity->OnBeginDragEvent.Remove(this, &Self::OstrelTileMapEntity_OnBeginDragEvent);
    entity->OnDragEvent.Remove(this, &Self::OstrelTileMapEntity_OnDragEvent);
    entity->OnDragEnterNewGridEvent.Remove(this, &Self::OstrelTileMapEntity_OnDragEnterNewGridEvent);
    entity->OnEndDragEvent.Remove(this, &Self::OstrelTileMapEntity_OnEndDragEvent);
    entity->OnDragGivenUpEvent.Remove(this, &Self::EndDragPreview);
    entity->OnPointerClickEvent.Remove(this, &Self::OstrelTileMapEntity_OnPointerClickEvent);
    entity->OnRefusedClickEvent.Remove(this, &Self::OnRefusedClick);
    entity->InputValid = nullptr;
    nestMessage->PropertyChanged.Remove(this, &Self::NestMessage_PropertyChanged);
    entityData->PropertyChanged.Remove(this, &Self::TileMapEntityData_PropertyChanged);
    entityData->dataContext->SetSource(nullptr);

    if (curDisplayZoneItemModel) {
        curDisplayZoneItemModel->PropertyChanged.Remove(this, &Self::CurDisplayZoneItemModel_PropertyChanged);
    }
    // Replies still outstanding are dropped, so that none is handled after the item has left the
    // map.
    setPosReply.Cancel();
    displayReply.Cancel();
    eatReply.Cancel();
    wanderReply.Cancel();
}

Routine TileMapItemModel::Spawn(TileCreateType createType, bool spawnEffect, bool checkHandBook) {
    // TilePos() is read anew each frame, so an item that is moved while waiting waits for its
    // present cell.
    while (TileMapItemViewModel::PendingInstiateEntitys().Contains(TilePos())) {
        co_await NextFrame();
    }
    entity->Root()->SetLocalScale({1, 1});
    OnInstantiate();
    if (checkHandBook) {
        CheckHandBook();
    }

    // An item made as Normal gets the idle effect even with spawnEffect set, unless it is the
    // healthy tree. Cleaned pollution gets the spawn effect even without spawnEffect, while a
    // Merge without it starts idle.
    const bool isNews =
        createType != TileCreateType::Normal || ItemID() == CustomProjectSetting::Config().healthyTreeItemID;
    if ((spawnEffect && isNews) || createType == TileCreateType::CleanPollution) {
        PlaySpawnEffect();
    } else {
        PlayIdleEffect();
    }
    if (spawnEffect && createType == TileCreateType::Merge) {
        ShowMergeRewards();
    }
    if (spawnEffect && !nestData->NewCreatPlayAudio.empty()) {
        GameAudioManager::Play(nestData->NewCreatPlayAudio);
    }
}

// Each reward is shown twice over: as a pop at the item, and as something flying to its counter.
// All three pops are handed the same index variable.
void TileMapItemModel::ShowMergeRewards() const {
    const Vector3 position = entity->Root()->Position();
    const Ref<MergeRewardPopManager> pops = MergeRewardPopManager::Instance();
    int index = 0;
    pops->DoRewardPop(ItemType::Exp, nestData->MergeGetEcology, position, index);
    pops->DoRewardPop(ItemType::Currency, nestData->GoldValue, position, index);
    pops->DoRewardPop(ItemType::SpecialItem, nestData->HeathyValue, position, index);

    FlyToCounter(position, UIItemFlyManager::TargetType::Exp, nestData->MergeGetEcology);
    FlyToCounter(position, UIItemFlyManager::TargetType::Gold, nestData->GoldValue);
    FlyToCounter(position, UIItemFlyManager::TargetType::HealtyValue, nestData->HeathyValue);
}

void TileMapItemModel::PlaySpawnEffect() {
    // A template without an animation effect simply appears with no clip.
    if (const Ref<TileAnimationEffect> effect = AnimationEffect()) {
        effect->Play(TileEffect::Create);
    }
}

Ref<TileAnimationEffect> TileMapItemModel::AnimationEffect() const {
    return entity->Root()->FindInChildren<TileAnimationEffect>();
}

// Placed by the entity data and not by the entity's root, because LeaveMap calls this after the
// root has been told to destroy itself.
Ref<SceneObject> TileMapItemModel::CreateEffect(const Ref<SceneObject>& effect) const {
    return effect->Instantiate(entityData->WorldPos());
}

void TileMapItemModel::NestMessage_PropertyChanged(Object&, PropertyName name) {
    if (name == "IsStatic") {
        RefreshIsStatic();
    } else if (name == "DisplayData") {
        OnDisplayDataChanged();
    } else if (name == "TilePos") {
        OnCellChanged();
    }
}

// IconLayer is announced along with BeDrag, and MaterialString along with Blocked, so that
// bindings to the second name are refreshed too.
void TileMapItemModel::TileMapEntityData_PropertyChanged(Object&, PropertyName name) {
    if (name == "BeDrag") {
        NotifyPropertiesChanged({"BeDrag", "IconLayer"});
    } else if (name == "BeFog") {
        NotifyPropertyChanged("BeFog");
    } else if (name == "Blocked") {
        NotifyPropertiesChanged({"Blocked", "MaterialString"});
    }
}

void TileMapItemModel::RefreshBeFog(bool fogged) {
    entityData->SetBeFog(fogged);
    // CheckHandBook passes over fogged items, so the request is made when the fog lifts.
    if (!fogged) {
        RequestHandbookCheck(ItemID());
    }
}

void TileMapItemModel::CheckHandBook() {
    if (!TileMapGridRoot::Instance()->initialized || BeFog()) {
        return;
    }
    // An entry that names this item as its unlocking entity takes precedence, and the first one
    // found ends the search. Otherwise the entry is the one under the item's own ID.
    for (const auto& [entryID, entry] : GameDataSet::Instance().handbookItemDataDictionary) {
        if (entry->UnlockEntityItemID == ItemID()) {
            RequestHandbookCheck(entryID);
            return;
        }
    }
    RequestHandbookCheck(ItemID());
}

void TileMapItemModel::RequestHandbookCheck(std::string_view entryID) const {
    const Ref<HandbookItem> entry = GameStateManager::Instance().StateMsg()->HandbookItems().Get(entryID);
    // The entry decides just whether to ask; what the server receives is the instance ID. The
    // comparison relies on the order of HandbookState, with the states still worth checking placed
    // before Claimed.
    if (entry && entry->State() < HandbookState::Claimed) {
        Server().CheckHandbookState(InstanceID());
    }
}

IServerService& TileMapItemModel::Server() {
    return *ClientService::Instance().ServerService();
}

void TileMapItemModel::Release() {
    // Without an entity the flag stays untouched; with one, a second call returns here. The flag
    // goes up before the cleanup because OnMoveEnded tests it: a slide that ends during release
    // must not put the cells back on the grid.
    if (!entity || std::exchange(released, true)) {
        return;
    }
    spawnTask.Stop();
    SetShowInfo(false);
    // Has to come before Unsubscribe, which removes the handlers that would otherwise end the
    // preview.
    if (BeDrag()) {
        EndDragPreview();
    }
    ReleasePutablePathableValues();
    Unsubscribe();
    if (const Ref<HumanTaskViewModel> allocator = HumanTaskViewModel::Instance()) {
        allocator->ForgetTarget(*this);
    }
    // Stops the slide begun by MoveAnim and the wait for a zone begun by
    // RefreshCurDisplayItemModel, both of which would go on calling this model.
    UpdateMono::UnRegisterAutoRemoveUpdate(DispatchKey(moveKey));
    UpdateMono::UnRegisterAutoRemoveUpdate(DispatchKey(awaitZoneKey));
    UpdateMono::UnRegisterLateUpdate(DispatchKey());
    LeaveMap();
}

// The two pollution cases override whatever DeadType was set before. Normal leaves a particle and
// shrinks away; merge targets vanish at once and leave a particle; the remaining types vanish
// without one.
void TileMapItemModel::LeaveMap() {
    const CustomProjectSettingConfig& settings = CustomProjectSetting::Config();
    if (ItemID() == settings.healthyTreePollutionItemID) {
        DeadType = DestoryType::PollutionHealthyTree;
    } else if (settings.AnimalPollutionItemIdList.Contains(ItemID())) {
        DeadType = DestoryType::None;
    }

    // Returns early because the root must outlive its closing clip, whose completion destroys it.
    if (DeadType == DestoryType::Normal) {
        CreateEffect(settings.particleData.entityReleaseParticle);
        PlayDestoryEffect();
        return;
    }
    DoDestory();
    if (DeadType == DestoryType::SpecialMergeTarget) {
        CreateEffect(settings.particleData.specialMergeParticle);
    } else if (DeadType == DestoryType::NormalMergeTarget) {
        CreateEffect(settings.particleData.normalMergeParticle);
    }
}

void TileMapItemModel::PlayDestoryEffect() {
    const Ref<SceneObject> root = entity->Root();
    // With its colliders off, the shrinking object no longer catches pointer input.
    for (const Ref<Collider>& collider : root->FindAllInChildren<Collider>()) {
        collider->SetEnabled(false);
    }
    // The model is gone before the clip ends, so the completion is the root's own.
    AnimationEffect()->Play(TileEffect::Scale, Action(root, &SceneObject::Destroy));
}

void TileMapItemModel::DoDestory() {
    entity->Root()->Destroy();
}

} // namespace ostrel
