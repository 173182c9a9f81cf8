/*
 * Joins a fog area's record and missions to its marks on the grid and its cloud. The missions are
 * linked at construction, and `SetMessage` then marks the cells and makes the cloud if the area is
 * still locked. `UnlockFlogMap` answers with a hint, the info bubble or a request to the server,
 * but opens nothing itself. The area opens when its record reports `Unlock`: the marks go, the
 * ground behind is checked, and the model releases its cloud.
 */
#include "client/world/LockFogItemModel.h"

#include "client/panels/missions/MissionItemModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/OstrelLockFog.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/InfoBubble.h"
#include "client/world/MapFeedback.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "framework/binding/IDataContext.h"
#include "server/link/ClientService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

/// Clouds that can be lifted are thinner and smaller.
constexpr float unlockableAlpha = 0.65f;
constexpr float unlockableScale = 0.44f;
constexpr float lockedScale = 0.5f;

// A mission that the area does not have counts as not open.
bool IsOpen(const Ref<MissionItemModel>& mission) {
    return mission && mission->IsOpen();
}

bool IsUnderWay(const Ref<MissionItemModel>& mission) {
    return mission->State() == MissionState::Uncompleted;
}

// Kinds other than these three give `None`, which `GetLockReason` takes as a sign to look at the
// next mission.
LockFogItemModel::LockReason ReasonOf(KPIType type) {
    using Reason = LockFogItemModel::LockReason;
    switch (type) {
    case KPIType::UnlockNPC:
        return Reason::Npc;
    case KPIType::EcologyLevel:
        return Reason::Ecology;
    case KPIType::HealthValue:
        return Reason::HeathyValue;
    default:
        return Reason::None;
    }
}

// The keeper is the one whose `MissionValue` equals the mission's target. The result is empty if
// none matches or `mission` is null, which happens while the area has no record.
std::string NameOfKeeperWanted(const Ref<MissionItemModel>& mission) {
    for (const Ref<HumanTileMapItemModel>& keeper : *BagManager::Instance().HumanTileMapItemModels()) {
        if (mission && keeper->NestData()->MissionValue == mission->TargetValue()) {
            return keeper->Name();
        }
    }
    return {};
}

bool InSecondFogTutorial() {
    return TutorialManager::Instance()->InTutorialStage(ConditionTutorialStage::UnlockFog2);
}

} // namespace

OSTREL_REFLECT(LockFogItemModel) {
    OSTREL_READ_ONLY(NestData, NestZooMapFogItemData, NestMessage, ItemID, OstrelLockFog, FollowTransform);
    OSTREL_READ_ONLY(UnlockNPCMission, EcologyLevelMission, HeathyValueMission);
    OSTREL_READ_ONLY(ShowUnlockNPCMission, ShowEcologyLevelMission, ShowHeathyValueMission, ShowBottomContent);
    OSTREL_READ_ONLY(Unlock, CanUnlock, FogColor, FogScale);
    OSTREL_READ_WRITE(ShowInfo);
    OSTREL_COMMANDS(UnlockCommand);
}

LockFogItemModel::LockFogItemModel(Row<MapFogItemData> data)
    : nestData(std::move(data)), nestZooMapFogItemData(GameDataSet::Instance().GetZooMapFogItemData(ItemID())) {
    for (const int missionID : nestData->UnlockMissions) {
        LinkMission(missionID);
    }
}

// Each mission with a row joins `missionItemModels`, which decides whether the area can be
// unlocked. The three kinds that the bubble shows also get a field of their own. If two are of the
// same kind, the later one takes the field, but both still count in the list.
void LockFogItemModel::LinkMission(int missionID) {
    const Row<MissionItemData> row = GameDataSet::Instance().GetUnlockMissionData(missionID);
    if (!row) {
        return;
    }
    const Ref<MissionItemModel> mission = MissionItemModel::CreateMissionModel(*row);
    mission->SetMissionOwner(this);
    missionItemModels.Add(mission);
    switch (mission->KPIType()) {
    case KPIType::UnlockNPC:
        unlockNPCMission = mission;
        break;
    case KPIType::EcologyLevel:
        ecologyLevelMission = mission;
        break;
    case KPIType::HealthValue:
        heathyValueMission = mission;
        break;
    default:
        // Other kinds have no line in the bubble, so their state changes need not refresh it.
        return;
    }
    mission->OnMissionStateChanged.Add(this, &Self::RefreshMissionActive);
}

// The handler moves from the old record to the new one, so a replaced record can no longer lift
// the fog. `message` must not be null.
void LockFogItemModel::SetMessage(Ref<LockFogState> message) {
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::NestMessage_PropertyChanged);
    }
    nestMessage = std::move(message);
    nestMessage->PropertyChanged.Add(this, &Self::NestMessage_PropertyChanged);
    // An area that is already open needs neither marks nor a cloud.
    if (Unlock()) {
        return;
    }
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    for (const Vec2PosInt cell : Blocks()) {
        // The mark carries this area's ID, so that lifting the fog can find these cells again and
        // leave those of other areas alone.
        layers->SetPositionProperty(cell, InformationType::FogPutNotOverrite, NoInstance, ItemID());
    }
    CreateCloud();
}

void LockFogItemModel::CreateCloud() {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const auto pattern = Resources::Instance().Load<SceneObject>(Config::EntityTemplateDirectory + nestData->Template);
    cloud = pattern->Instantiate(grid->fogyObjRoot.Get());
    lockFog = cloud->FindInChildren<ostrel::OstrelLockFog>();
    lockFog->Initialize(this);
    dataContext = cloud->Find<IDataContext>();
    dataContext->SetSource(this);
    // Listens for clicks only once there is a cloud. `Release` takes this off again.
    grid->OnAnyClick.Add(this, &Self::CheckShowInfo);
}

// Goes over every pathable cell of the map, not just those near this area, and tests it against
// the blocks of all areas still locked. A path cell that another area's fog also reaches therefore
// keeps its mark.
void LockFogItemModel::RefreshFogPathMarks() {
    OrderedSet<Vec2PosInt> fogged;
    for (const Ref<LockFogItemModel>& area : *GameStateManager::Instance().LockFogItemModels()) {
        if (!area->Unlock()) {
            fogged.AddRange(area->Blocks());
        }
    }
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    for (const PathableArea& area : grid->ZooMapItemData().PathableAreas) {
        for (const Vec2PosInt pathCell : area.PathableTiles) {
            if (grid->PathInFog(pathCell, fogged)) {
                layers->SetPositionProperty(pathCell, InformationType::FogPathNotOverrite);
            } else {
                layers->ErasePositionProperty(pathCell, InformationType::FogPathNotOverrite);
            }
        }
    }
}

void LockFogItemModel::NestMessage_PropertyChanged(Object&, PropertyName name) {
    if (name != "Unlock") {
        return;
    }
    NotifyPropertyChanged("Unlock");
    if (!Unlock()) {
        return;
    }
    // The order matters. `CheckBlocked` does not spread into cells that still have a fog mark, so
    // these must be erased first. `Unlock` is already true here, so both steps below count this
    // area among the open ones.
    const Ref<GridInformationSimplify> layers = GridInformationSimplify::Instance();
    for (const Vec2PosInt cell : layers->GetAllFogPutNotOverrite(ItemID())) {
        layers->ErasePositionProperty(cell, InformationType::FogPutNotOverrite);
    }
    RefreshFogPathMarks();
    GameStateManager::Instance().CheckBlocked(TileMapGridRoot::Instance()->ZooMapItemData());
    GameAudioManager::Play(AudioName::FogUnlock);
    if (lockFog) {
        lockFog->Disperse();
    }
    // Last, because it calls `ReBuildNav`, which must come after the marks have changed.
    Release();
}

// Can run twice for one area: when its fog lifts, and again from
// `GameStateManager::ClearInstance`, since a lifted area stays on the list. It also runs for areas
// that never had a record or a cloud, hence the checks.
void LockFogItemModel::Release() {
    // Lets the bubble go of this model, if it is showing it, before the rest is taken down.
    SetShowInfo(false);
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::NestMessage_PropertyChanged);
    }
    if (cloud) {
        dataContext->SetSource(nullptr);
        cloud->Destroy();
    }
    if (const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance()) {
        grid->OnAnyClick.Remove(this, &Self::CheckShowInfo);
        grid->ReBuildNav();
    }
}

Ref<SceneObject> LockFogItemModel::FollowTransform() const {
    return lockFog ? lockFog->uiRoot : nullptr;
}

bool LockFogItemModel::ShowUnlockNPCMission() const {
    return IsOpen(unlockNPCMission);
}

bool LockFogItemModel::ShowEcologyLevelMission() const {
    return IsOpen(ecologyLevelMission);
}

// True for a locked area with a record once none of its missions is `Uncompleted`. An area without
// missions can be unlocked as soon as its record is there.
bool LockFogItemModel::CanUnlock() const {
    return nestMessage && !Unlock() && !missionItemModels.Any(IsUnderWay);
}

void LockFogItemModel::SetShowInfo(bool value) {
    if (SetProperty(showInfo, value, "ShowInfo")) {
        InfoBubble::Announce(*this, value);
    }
}

Color LockFogItemModel::FogColor() const {
    return {1, 1, 1, CanUnlock() ? unlockableAlpha : 1};
}

Vector3 LockFogItemModel::FogScale() const {
    const float scale = CanUnlock() ? unlockableScale : lockedScale;
    return {scale, scale, 1};
}

// Gives the first mission under way, in the order of the row's `UnlockMissions`, that has a reason
// of its own. If ecology is listed before the keeper and both are under way, the answer is
// `Ecology`. `mission` is set together with a reason found this way and is null otherwise.
LockFogItemModel::LockReason LockFogItemModel::GetLockReason(Ref<MissionItemModel>& mission) const {
    mission = nullptr;
    if (!nestMessage || Unlock()) {
        // With no record yet the answer is `Npc` without a mission, so whoever handles `Npc` must
        // accept null.
        return nestMessage ? LockReason::AlreadyUnlock : LockReason::Npc;
    }
    for (const Ref<MissionItemModel>& candidate : missionItemModels.Where(IsUnderWay)) {
        if (const LockReason reason = ReasonOf(candidate->KPIType()); reason != LockReason::None) {
            mission = candidate;
            return reason;
        }
    }
    return LockReason::None;
}

// A missing keeper or ecology level is told at once. Otherwise the first call opens the info
// bubble, and a second one, with the bubble open, gives the health hint or sends the request.
// `unlockNow` skips the bubble step.
void LockFogItemModel::UnlockFlogMap(bool unlockNow) {
    Ref<MissionItemModel> mission;
    const LockReason reason = GetLockReason(mission);
    if (reason == LockReason::Ecology) {
        ShowToast(Localized(TranslationID::LockFog_EcologyHint, mission->TargetValue()));
    } else if (reason == LockReason::Npc) {
        ShowToast(Localized(TranslationID::LockFog_NpcHint, NameOfKeeperWanted(mission)));
    } else if (reason == LockReason::HeathyValue && (unlockNow || showInfo)) {
        ShowToast(Localized(TranslationID::LockFog_HeathyHint, mission->TargetValue()));
    } else if (unlockNow || showInfo) {
        RequestUnlock();
    } else {
        SetShowInfo(true);
        if (InSecondFogTutorial()) {
            OstrelAnalyticsManager::Instance()->SendGuide("157");
        }
    }
}

// The record is there by now, as `GetLockReason` answers `Npc` without one and the caller then
// shows a hint instead.
void LockFogItemModel::RequestUnlock() {
    const Ref<OstrelAnalyticsManager> analytics = OstrelAnalyticsManager::Instance();
    NotifyColor();
    if (InSecondFogTutorial()) {
        analytics->SendGuide("158");
    }
    // Only asks. The fog stays until the record's `Unlock` changes.
    ClientService::Instance().ServerService()->UnlockTileMap(nestMessage->ItemID());
    analytics->SendGuide("135");
    analytics->Process(AnalyticsProcessType::NewFeild, ItemID());
}

void LockFogItemModel::OnMissionStateChange() {
    // Colour and scale both follow from `CanUnlock`, so the three are announced together.
    NotifyPropertiesChanged({"CanUnlock", "FogColor", "FogScale"});
    // The focus is left as it is while the ecology or keeper mission is open. After that it is on
    // only if there is a health mission that is not open.
    if (lockFog && !IsOpen(ecologyLevelMission) && !IsOpen(unlockNPCMission)) {
        lockFog->FogFocus(heathyValueMission && !heathyValueMission->IsOpen());
    }
}

// The values are worked out from the missions when read, so bindings must be told to read them
// again.
void LockFogItemModel::RefreshMissionActive() {
    NotifyPropertiesChanged(
        {"ShowEcologyLevelMission", "ShowHeathyValueMission", "ShowUnlockNPCMission", "ShowBottomContent"});
}

} // namespace ostrel
