#pragma once

#include "engine/core/Application.h"
#include "framework/collections/ObservableList.h"
#include "server/rules/RulesHooks.h"
#include "server/state/StateMessage.h"

namespace ostrel {

class AdvertisementItemModel;
class DisplayZoneItemModel;
class FriendMailItemModel;
class LockFogItemModel;
class MailFriendItemModel;
class MainMissionItemModel;
class MissionItemModel;
class SystemMailItemModel;

/// The client's mirror of the state document, and the owner of the models that hang off it: advertisements,
/// missions, fog areas, enclosures and mail. Most are made from the tables, and get their records as those arrive.
class GameStateManager final : public Object, public ISystemMailModels, public Service<GameStateManager> {
public:
    template <class Model>
    using Models = ObservableList<Ref<Model>>;
    template <class Model>
    using Missions = Dictionary<int, Ref<Model>>;
    using FriendMails = ObservableDictionary<int, Ref<FriendMailItemModel>>;

    GameStateManager();

    /// Builds the models and starts to follow the server's pushes. The tables must have been loaded.
    void CreateInstance();
    void ClearInstance();

    const Ref<StateMessage>& StateMsg() const { return stateMsg; }
    const Dictionary<std::string, Ref<AdvertisementItemModel>>& AdItemModelDic() const { return adItemModelDic; }
    const Ref<Models<SystemMailItemModel>>& SystemMailItemModels() const { return systemMailItemModels; }
    const Ref<Models<MailFriendItemModel>>& MailFriendItemModels() const { return mailFriendItemModels; }
    const Ref<FriendMails>& FriendMailItemModelsDic() const { return friendMailItemModelsDic; }
    const Missions<MissionItemModel>& AchievementMissionDictionary() const { return achievementMissionDictionary; }
    const Missions<MissionItemModel>& UnlockMissionDictionary() const { return unlockMissionDictionary; }
    const Missions<MainMissionItemModel>& MainMissionDictionary() const { return mainMissionDictionary; }
    const Ref<Models<LockFogItemModel>>& LockFogItemModels() const { return lockFogItemModels; }
    const Ref<Models<DisplayZoneItemModel>>& DisplayZoneItemModels() const { return displayZoneItemModels; }

    // These give null when nothing is found.
    Ref<AdvertisementItemModel> GetAdvertisementItemModel(AdCategory category) const;
    Ref<AdvertisementItemModel> GetAdvertisementItemModel(std::string_view itemID) const;
    Ref<MailFriendItemModel> GetMailFriendItemModel(int friendID) const;
    Ref<FriendMailItemModel> GetFriendMailItemModel(int mailID) const;
    /// Among the unlock missions only.
    Ref<MissionItemModel> TryGetMissionModel(int missionID) const { return unlockMissionDictionary.Get(missionID); }
    Ref<MainMissionItemModel> TryGetMainMissionModel(int missionID) const {
        return mainMissionDictionary.Get(missionID);
    }
    Ref<DisplayZoneItemModel> GetDisplayZoneItemModel(std::string_view itemID) const;

    /// Opens the ground that cleared obstacles and lifted fog no longer shut in. It only ever erases marks, so it
    /// may run any number of times, but not before the fog models have their records.
    void CheckBlocked(const ZooMapItemData& map) const;

    void AddSystemMailModel(int64_t instanceID) override;
    void RemoveSystemMailModel(int64_t instanceID) override;
    void ClearSystemMailModels() override;

    Action OnEnterIndexChanged;

private:
    using Change = NotifyCollectionChangedEventArgs;

    void CreateAdvertisementModels();
    void CreateMissionModels();
    void CreateMapModels();
    void CreateMailModels();

    void client_PushStateDataEvent(BitBuffer& buffer);
    void StateMsg_PropertyChanged(Object& sender, PropertyName name);
    void OnAdItemStatesCollectionChanged(Object& sender, const Change& change);
    void UnlockMissions_CollectionChanged(Object& sender, const Change& change);
    void AchievementMissions_CollectionChanged(Object& sender, const Change& change);
    void MainMissions_CollectionChanged(Object& sender, const Change& change);
    void FriendMailItems_CollectionChanged(Object& sender, const Change& change);

    Dictionary<std::string, Ref<AdvertisementItemModel>> adItemModelDic;
    Ref<Models<SystemMailItemModel>> systemMailItemModels;
    Ref<Models<MailFriendItemModel>> mailFriendItemModels;
    Ref<FriendMails> friendMailItemModelsDic;
    Missions<MissionItemModel> achievementMissionDictionary;
    Missions<MissionItemModel> unlockMissionDictionary;
    Missions<MainMissionItemModel> mainMissionDictionary;
    Ref<Models<LockFogItemModel>> lockFogItemModels;
    Ref<Models<DisplayZoneItemModel>> displayZoneItemModels;
    Ref<StateMessage> stateMsg;
};

} // namespace ostrel
