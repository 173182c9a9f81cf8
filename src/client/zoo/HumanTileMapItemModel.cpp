/*
 * Keeps one keeper's figure on the map in step with his record: where he stands, what he works on
 * and when his bubble opens. The constructor subscribes to the record and to wander replies;
 * OnInstantiate later builds the figure, registers the periodic updates and schedules the
 * resumption of work already under way. After that, changes of the record arrive in one handler,
 * which moves him or announces the work they affect. Since the subscriptions are older than the
 * map entity, the handlers must cope with having none.
 */
#include "client/zoo/HumanTileMapItemModel.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/InfoBubble.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/OstrelHumanMotion.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "framework/binding/IDataContext.h"
#include "framework/dispatch/UpdateMono.h"
#include "server/link/ClientService.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

constexpr float settleSeconds = 0.2f;
constexpr double resumeWorkDelay = 0.01;

/// The fields of the record that name a piece of work, and the property that follows each.
constexpr std::pair<std::string_view, PropertyName> workFields[] = {{"MaintainInstanceID", "InMaintain"},
                                                                    {"UprootInstanceID", "InUproot"},
                                                                    {"Collect1InstanceID", "InCollect"},
                                                                    {"Collect2InstanceID", "InCollect"},
                                                                    {"Collect3InstanceID", "InCollect"},
                                                                    {"Collect4InstanceID", "InCollect"},
                                                                    {"FixInstanceID", "InFix"},
                                                                    {"CleanInstanceID", "InClean"},
                                                                    {"CombineAllInstanceID", "InCombineLandscape"},
                                                                    {"FixDisplayZoneItemID", "InFixDisplayZone"},
                                                                    {"HumanFeed", "InFeed"}};

// Decides whether an ID in the record stands for real work: one that matches no item on the map
// counts as none.
bool IsOnMap(int64_t instanceID) {
    return BagManager::Instance().InventoryMsg()->TileMapItems().Contains(instanceID);
}

} // namespace

OSTREL_REFLECT(HumanTileMapItemModel) {
    OSTREL_READ_ONLY(NestHummanData, NestHumanTileMapItem, HumanCatgory, LocalOnPath, OnPath);
    // The work flags defined below are worked out from the record at each reading and stored
    // nowhere, so a change in the record has to be announced for them by name.
    OSTREL_READ_ONLY(InMaintain, InUproot, InCollect, InFix, InClean, InCombineLandscape, InFixDisplayZone, InFeed);
    OSTREL_READ_ONLY(InWork, CurWork, FinishFoodOrderEvent, CurHumanTaskType, CurHumanMoveState, SpeedInt);
}

HumanTileMapItemModel::HumanTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestHumanTileMapItemData(KindRow(&GameDataSet::GetHumanTileMapItemData)),
      nestHumanTileMapItem(KindRecord(Inventory().HumanTileMapItems())), mFinishFoodOrderEvent(New<BooleanEvent>()),
      localOnPath(OnPath()), localRealPos(RealPos()) {
    nestHumanTileMapItem->PropertyChanged.Add(this, &Self::NestHumanTileMapItem_PropertyChanged);
    ClientService::Instance().ReplySetHumanWanderStateEvent.Add(this, &Self::Instance_ReplySetHumanWanderStateEvent);
}

void HumanTileMapItemModel::OnInstantiate() {
    entity->bubbleOffest = {0, nestHumanTileMapItemData->YOffest};
    CreateFigure();

    const TimeSpan wanderInterval = TimeSpan::FromSeconds(nestHumanTileMapItemData->WanderInterval);
    // Each update has a key of its own. Release goes through the same four, so an update added
    // here needs its key added there too.
    UpdateMono::RegisterLateUpdate(DispatchKey(infoKey), {this, &Self::HumanUpdateInfo}, TimeSpan::FromSeconds(1));
    UpdateMono::RegisterLateUpdate(DispatchKey(mindKey), {this, &Self::HumanMind});
    UpdateMono::RegisterLateUpdate(DispatchKey(wanderKey), {this, &Self::HumanTryWander}, wanderInterval);
    UpdateMono::RegisterLateUpdate(DispatchKey(walkKey), {this, &Self::HumanMove});
    // The resumption runs 0.01 seconds later instead of inside this call, so instantiation has
    // finished by then.
    scheduledAction = TimeService::Instance()->StartTask(
        TimeService::CreateScheduledAction(Action(this, &Self::ResumeWork), resumeWorkDelay));
}

// The entity already contains the motion node, and the figure named by MCTemplate is hung beneath
// it. This model becomes the source of the figure's data context, and the keeper faces down until
// something turns him.
void HumanTileMapItemModel::CreateFigure() {
    humanMotion = entity->Node().FindInChildren<OstrelHumanMotion>();
    const std::string path = "Entity/Ostrel/" + nestHumanTileMapItemData->MCTemplate;
    const Ref<SceneObject> figure = Resources::Instance().Load<SceneObject>(path)->Instantiate(&humanMotion->Node());
    dataContext = figure->Find<IDataContext>();
    dataContext->SetSource(this);
    humanMotion->InitMC(figure);
    SetMoveDirection(Vec3Pos::Down);
}

void HumanTileMapItemModel::Release() {
    nestHumanTileMapItem->PropertyChanged.Remove(this, &Self::NestHumanTileMapItem_PropertyChanged);
    ClientService::Instance().ReplySetHumanWanderStateEvent.Remove(this, &Self::Instance_ReplySetHumanWanderStateEvent);
    for (const std::string_view key : {infoKey, mindKey, wanderKey, walkKey}) {
        UpdateMono::UnRegisterLateUpdate(DispatchKey(key));
    }
    // InitInFixDisplayZone may still be waiting for its enclosure, so its update is ended here as
    // well.
    UpdateMono::UnRegisterAutoRemoveUpdate(DispatchKey(faceZoneKey));
    transmitRoutine.Stop();
    scheduledAction.Stop();
    // Listeners are dropped before the task and the path are ended, so AnnounceState reaches
    // nobody from here on.
    OnHumanStateChanged = {};
    EndTask();
    ClearPath();
    Base::Release();
}

// Place

Vector3 HumanTileMapItemModel::StandingPos() const {
    // On a path he can be between two cells, so his exact position counts. Off it, he stands at
    // the centre of his cell.
    return localOnPath ? Vector3(RealPos()) : TileMapGridRoot::Instance()->EntityCellCenter(TilePos());
}

// The flag changes even without an entity, but the cells are touched only when there is one. A
// repeated value stops at the first test, so the put values are not released and added again. They
// are placed at the given cell, or at his own if none is given.
void HumanTileMapItemModel::SetLocalOnPath(bool value, std::optional<Vec2PosInt> cell) {
    if (!SetProperty(localOnPath, value, "LocalOnPath") || !entityData) {
        return;
    }
    ReleasePutValues();
    AddPutValues(cell.value_or(TilePos()));
    if (const Ref<TileMapItemViewModel> registry = TileMapItemViewModel::Instance()) {
        registry->RefreshOverritePutableSum();
    }
}

void HumanTileMapItemModel::RefreshPos() {
    MoveAnim(StandingPos(), settleSeconds);
}

// For a keeper on a path the exact position is remembered and his hold on cells is released. The
// base version serves only one who is off it.
void HumanTileMapItemModel::RefreshMemoryPos() {
    if (!localOnPath) {
        return Base::RefreshMemoryPos();
    }
    entityData->SetMemoryPos(RealPos());
    ReleasePutablePathableValues();
}

void HumanTileMapItemModel::Instance_ReplySetHumanWanderStateEvent(int64_t instanceID, bool onPath, Vec3Pos position,
                                                                   Vec2PosInt, InventoryResult result) {
    // The reply reaches each subscribed keeper, so those with another ID must ignore it.
    if (result != InventoryResult::Success || instanceID != InstanceID()) {
        return;
    }
    // The path flag is set before the position, so whoever hears of the new position already finds
    // the right flag. The path values are added only if the position has really changed.
    SetLocalOnPath(onPath);
    if (SetProperty(localRealPos, position, "LocalRealPos")) {
        AddPathNotValues();
    }
}

// Work

bool HumanTileMapItemModel::InMaintain() const {
    return IsOnMap(nestHumanTileMapItem->MaintainInstanceID());
}

bool HumanTileMapItemModel::InUproot() const {
    return IsOnMap(nestHumanTileMapItem->UprootInstanceID());
}

bool HumanTileMapItemModel::InCollect() const {
    const HumanTileMapItem& record = *nestHumanTileMapItem;
    return IsOnMap(record.Collect1InstanceID()) || IsOnMap(record.Collect2InstanceID()) ||
           IsOnMap(record.Collect3InstanceID()) || IsOnMap(record.Collect4InstanceID());
}

bool HumanTileMapItemModel::InFix() const {
    return IsOnMap(nestHumanTileMapItem->FixInstanceID());
}

bool HumanTileMapItemModel::InClean() const {
    return IsOnMap(nestHumanTileMapItem->CleanInstanceID());
}

bool HumanTileMapItemModel::InCombineLandscape() const {
    return IsOnMap(nestHumanTileMapItem->CombineAllInstanceID());
}

bool HumanTileMapItemModel::InFixDisplayZone() const {
    return GameStateManager::Instance().StateMsg()->DisplayZoneItems().Contains(
        nestHumanTileMapItem->FixDisplayZoneItemID());
}

// The order of the table decides which name is given if more than one test holds: with both Fix
// and Feed true, the result is "Fix". An idle keeper gives an empty name.
std::string_view HumanTileMapItemModel::CurWork() const {
    const std::pair<bool (HumanTileMapItemModel::*)() const, std::string_view> works[] = {
        {&Self::InMaintain, "Maintain"},
        {&Self::InUproot, "Uproot"},
        {&Self::InCollect, "Collect"},
        {&Self::InFix, "Fix"},
        {&Self::InClean, "Clean"},
        {&Self::InCombineLandscape, "Combine"},
        {&Self::InFixDisplayZone, "FixZone"},
        {&Self::InFeed, "Feed"},
    };
    for (const auto& [test, name] : works) {
        if ((this->*test)()) {
            return name;
        }
    }
    return "";
}

// Returns the first recorded item that is still on the map. Repairing an enclosure and feeding
// have no such item, so ResumeWork has to test for them separately.
std::optional<int64_t> HumanTileMapItemModel::WorkItemID() const {
    const HumanTileMapItem& record = *nestHumanTileMapItem;
    for (const int64_t instanceID :
         {record.MaintainInstanceID(), record.UprootInstanceID(), record.Collect1InstanceID(),
          record.Collect2InstanceID(), record.Collect3InstanceID(), record.Collect4InstanceID(), record.FixInstanceID(),
          record.CleanInstanceID(), record.CombineAllInstanceID()}) {
        if (IsOnMap(instanceID)) {
            return instanceID;
        }
    }
    return std::nullopt;
}

void HumanTileMapItemModel::ResumeWork() {
    if (const std::optional<int64_t> itemID = WorkItemID()) {
        const Vec2PosInt cell = BagManager::Instance().GetTileMapItem(*itemID)->TilePos();
        InitInWorkState(TileMapGridRoot::Instance()->EntityCellCenter(cell));
    } else if (InFixDisplayZone()) {
        InitInFixDisplayZone();
    } else if (InFeed()) {
        // The point to face is his own position, so the direction comes out as zero: feeding
        // supplies no target to turn to.
        InitInWorkState(StandingPos());
    }
    // This is asked in each case, whether or not any work was resumed.
    HumanTryWander();
}

void HumanTileMapItemModel::InitInFixDisplayZone() {
    const Ref<DisplayZoneItemModel> zone =
        GameStateManager::Instance().GetDisplayZoneItemModel(nestHumanTileMapItem->FixDisplayZoneItemID());
    // The enclosure may not be ready when the keeper is, so the update tries until Init holds. The
    // action tests Init itself as well, so that CurFixedPoint is not read too early. It also holds
    // a reference to the enclosure, which keeps it alive during the wait.
    const Action face(this, [this, zone] {
        if (zone->Init()) {
            InitInWorkState(zone->CurFixedPoint());
        }
    });
    UpdateMono::RegisterAutoRemoveUpdate(DispatchKey(faceZoneKey), face, {}, {zone.Get(), &DisplayZoneItemModel::Init});
}

void HumanTileMapItemModel::InitInWorkState(Vector3 facing) {
    // The direction is the target minus the keeper: from (2, 1) to an item at (5, 1) it is (3, 0).
    SetMoveDirection(facing - StandingPos());
    // Work that was under way at launch goes on without opening the bubble, which would cover what the player
    // came back to.
    RefreshInWork(false);
}

// When work has ended, the bubble is shut whatever showStart says. When work goes on and showStart
// is false, the bubble is left as it is. The sound depends on InWork alone, so it is also heard
// when work is resumed.
void HumanTileMapItemModel::RefreshInWork(bool showStart) {
    NotifyPropertiesChanged({"InWork", "CurWork"});
    // Work starts beside the item, whose bubble may be open: the keeper's would cover it. A cook feeds at the
    // enclosure, right under the order's balloon that is tapped next, so his stays shut unless he is tapped.
    if (showStart || !InWork()) {
        SetShowInfo(InWork() && !InFeed() && !InfoBubble::AnyOpen());
    }
    if (InWork()) {
        GameAudioManager::Play(AudioName::HumanWorkStart);
    }
}

// The event stays the same object, so its property never gets a new value and the notification has
// to be sent by hand.
void HumanTileMapItemModel::FinishFoodOrder() {
    mFinishFoodOrderEvent->Invoke(true);
    NotifyPropertyChanged("FinishFoodOrderEvent");
}

void HumanTileMapItemModel::AnnounceState() const {
    if (OnHumanStateChanged) {
        OnHumanStateChanged();
    }
}

void HumanTileMapItemModel::NestHumanTileMapItem_PropertyChanged(Object&, PropertyName name) {
    // Handled ahead of the entity test because the flag must be right even before the map is
    // there. SetLocalOnPath makes its own check before it touches any cells.
    if (name == "OnPath") {
        return SetLocalOnPath(OnPath());
    }
    if (!entityData) {
        return; // Work that ended while the game was closed is pushed before the map is there.
    }
    if (name == "RealPos") {
        return RefreshMemoryPos();
    }
    // A change of Collect3InstanceID, for example, announces InCollect, and RefreshInWork then
    // announces InWork and CurWork. A new kind of work needs a row in this table as well as an
    // entry in CurWork, and in WorkItemID if it is done on a map item.
    for (const auto& [field, property] : workFields) {
        if (name == field) {
            NotifyPropertyChanged(property);
            RefreshInWork();
        }
    }
    AnnounceState();
}

// Entity and figure

void HumanTileMapItemModel::TileMapEntityData_PropertyChanged(Object& sender, PropertyName name) {
    Base::TileMapEntityData_PropertyChanged(sender, name);
    // Both values decide whether NearFreeHuman counts the keeper as free, so listeners are told
    // when either changes.
    if (name == "BeFog" || name == "Blocked") {
        AnnounceState();
    }
}

// A transmission stopped halfway could leave the body faded, so it is shown again with a duration
// of 0. The path is dropped too, since it was laid from the place he is being lifted from.
void HumanTileMapItemModel::OstrelTileMapEntity_OnBeginDragEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnBeginDragEvent(pointer);
    if (transmitRoutine.IsRunning()) {
        transmitRoutine.Stop();
        ShowBodyMethod(0);
    }
    ClearPath();
}

void HumanTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    // A tap toggles the bubble without asking about work, so it also opens for a cook, whose
    // bubble RefreshInWork keeps shut.
    SetShowInfo(!ShowInfo());
}

// There is no motion node until CreateFigure has run. Before that, this method and the three below
// do nothing.
void HumanTileMapItemModel::SetMoveDirection(Vector3 direction) const {
    if (humanMotion) {
        humanMotion->SetRotation(direction);
    }
}

void HumanTileMapItemModel::SetTrigger(const std::string& name) const {
    if (humanMotion) {
        humanMotion->SetTrigger(name);
    }
}

// The body is made transparent and not removed, so ShowBodyMethod can bring it back.
void HumanTileMapItemModel::HideBodyMethod(float duration) const {
    if (humanMotion) {
        humanMotion->SetAlpha(0, duration);
    }
}

void HumanTileMapItemModel::ShowBodyMethod(float duration) const {
    if (humanMotion) {
        humanMotion->SetAlpha(1, duration);
    }
}

} // namespace ostrel
