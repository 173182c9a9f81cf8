#pragma once

#include "client/panels/missions/IMissionOwner.h"
#include "engine/core/Color.h"
#include "framework/binding/BindableObject.h"
#include "gamedata/rows/MapLayoutRows.h"
#include "server/state/records/ProgressRecords.h"

namespace ostrel {

class IDataContext;
class MissionItemModel;
class OstrelLockFog;
class SceneObject;

/// One area of the map that lies under cloud until its missions are done and the player lifts it.
class LockFogItemModel final : public BindableObject, public IMissionOwner {
    OSTREL_OBJECT(LockFogItemModel, BindableObject)
public:
    OSTREL_NESTED_ENUM(LockReason, None, Npc, Ecology, HeathyValue, AlreadyUnlock);

    /// The models of the unlock missions must exist.
    explicit LockFogItemModel(Row<MapFogItemData> data);

    /// Binds the record. An area that is still locked marks its cells and gets its cloud.
    void SetMessage(Ref<LockFogState> message);
    void Release();
    /// Lays the marks of all locked areas on the path grid afresh; they do not say which area they belong to.
    static void RefreshFogPathMarks();

    const Row<MapFogItemData>& NestData() const { return nestData; }
    const Row<ZooMapFogItemData>& NestZooMapFogItemData() const { return nestZooMapFogItemData; }
    const Ref<LockFogState>& NestMessage() const { return nestMessage; }
    const std::string& ItemID() const { return nestData->ItemID; }
    const List<Vec2PosInt>& Blocks() const { return nestZooMapFogItemData->Blocks; }
    /// Null when there is no cloud.
    Ref<ostrel::OstrelLockFog> OstrelLockFog() const { return lockFog; }
    /// What the info bubble points at.
    Ref<SceneObject> FollowTransform() const;

    const Ref<MissionItemModel>& UnlockNPCMission() const { return unlockNPCMission; }
    const Ref<MissionItemModel>& EcologyLevelMission() const { return ecologyLevelMission; }
    const Ref<MissionItemModel>& HeathyValueMission() const { return heathyValueMission; }
    bool ShowUnlockNPCMission() const;
    bool ShowEcologyLevelMission() const;
    bool ShowHeathyValueMission() const { return heathyValueMission && !ShowEcologyLevelMission(); }
    bool ShowBottomContent() const { return ShowEcologyLevelMission() || ShowUnlockNPCMission(); }

    bool Unlock() const { return nestMessage && nestMessage->Unlock(); }
    bool CanUnlock() const;
    bool ShowInfo() const { return showInfo; }
    void SetShowInfo(bool value);
    Color FogColor() const;
    Vector3 FogScale() const;

    /// `mission` is given the one that stands in the way, or null.
    LockReason GetLockReason(Ref<MissionItemModel>& mission) const;
    /// Answers a tap: says what is missing, opens the info bubble, or asks the server to lift the fog.
    void UnlockFlogMap(bool unlockNow);
    void UnlockCommand() { UnlockFlogMap(true); }

    void OnMissionStateChange() override;
    void RefreshMissionActive();
    void NotifyColor() { NotifyPropertiesChanged({"FogColor", "FogScale"}); }
    void CheckShowInfo() { SetShowInfo(false); }

private:
    void LinkMission(int missionID);
    void CreateCloud();
    void RequestUnlock();
    void NestMessage_PropertyChanged(Object& sender, PropertyName name);

    Row<MapFogItemData> nestData;
    Row<ZooMapFogItemData> nestZooMapFogItemData;
    Ref<LockFogState> nestMessage;
    List<Ref<MissionItemModel>> missionItemModels;
    Ref<MissionItemModel> unlockNPCMission;
    Ref<MissionItemModel> ecologyLevelMission;
    Ref<MissionItemModel> heathyValueMission;
    bool showInfo = false;
    Weak<SceneObject> cloud;
    Weak<ostrel::OstrelLockFog> lockFog;
    Weak<IDataContext> dataContext;
};

} // namespace ostrel
