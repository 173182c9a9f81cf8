/*
 * Keeps the client's models in step with the server's state. A push is read into `stateMsg`, whose
 * collections then report what was added, and the handlers here give each new mission or
 * advertisement record to the model made for its ID from the tables. Friend letters differ, as
 * their models are made when the record arrives, and system mail models come and go through the
 * `ISystemMailModels` calls. The models must stand before the first push, because a record that
 * finds no model is passed over.
 */
#include "client/world/GameStateManager.h"

#include "client/panels/mail/FriendMailItemModel.h"
#include "client/panels/mail/MailFriendItemModel.h"
#include "client/panels/mail/MailViewModel.h"
#include "client/panels/mail/SystemMailItemModel.h"
#include "client/panels/missions/MainMissionItemModel.h"
#include "client/panels/shop/AdvertisementItemModel.h"
#include "client/world/LockFogItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "server/link/ClientService.h"

namespace ostrel {

namespace {

// Looks only at the values that were added, so a model keeps its last record when the collection
// loses it. An ID with no model is skipped.
template <class Model>
void HandOutRecords(const NotifyCollectionChangedEventArgs& change, const Dictionary<int, Ref<Model>>& models) {
    for (const Ref<MissionMessage>& record : change.AddedValues<Ref<MissionMessage>>()) {
        if (const Ref<Model> model = models.Get(record->MissionID())) {
            model->SetMessage(record);
        }
    }
}

// Each model is filed under the key of its table row, which is what a record's `MissionID` is
// later looked up by.
template <class Model, class Row>
Dictionary<int, Ref<Model>> ModelsOf(const GameDataSet::Table<Row, int>& table) {
    Dictionary<int, Ref<Model>> models;
    for (const auto& [id, row] : table) {
        models.Add(id, New<Model>(row));
    }
    return models;
}

// Clearing alone would only drop the references, so each model gets its `Release` call first.
template <class Key, class Model>
void ReleaseAll(Dictionary<Key, Ref<Model>>& models) {
    for (const auto& [key, model] : models) {
        model->Release();
    }
    models.Clear();
}

// The list is emptied after the loop, so its models have all been released by the time it changes.
template <class Model>
void ReleaseAll(ObservableList<Ref<Model>>& models) {
    for (const Ref<Model>& model : models) {
        model->Release();
    }
    models.Clear();
}

} // namespace

GameStateManager::GameStateManager()
    : systemMailItemModels(New<Models<SystemMailItemModel>>()),
      mailFriendItemModels(New<Models<MailFriendItemModel>>()), friendMailItemModelsDic(New<FriendMails>()),
      lockFogItemModels(New<Models<LockFogItemModel>>()), displayZoneItemModels(New<Models<DisplayZoneItemModel>>()) {}

// Each call makes a new `StateMessage` and hooks the handlers to that one and its collections, so
// they must be added again here every time, together with the models they serve.
void GameStateManager::CreateInstance() {
    stateMsg = New<StateMessage>();
    stateMsg->PropertyChanged.Add(this, &GameStateManager::StateMsg_PropertyChanged);
    ClientService::Instance().PushStateDataEvent.Add(this, &GameStateManager::client_PushStateDataEvent);
    CreateAdvertisementModels();
    CreateMissionModels(); // Fog areas and letters look these up.
    CreateMapModels();
    CreateMailModels();
}

void GameStateManager::CreateAdvertisementModels() {
    stateMsg->AdItemStates().CollectionChanged.Add(this, &GameStateManager::OnAdItemStatesCollectionChanged);
    // The table is keyed by category but the models by item ID, since that is what an
    // advertisement's record carries. A lookup by category goes through the row to get the ID.
    for (const auto& [category, row] : GameDataSet::Instance().advertisementItemCategoryDictionary) {
        adItemModelDic.Add(row->ItemID, New<AdvertisementItemModel>(row->ItemID));
    }
}

void GameStateManager::CreateMissionModels() {
    stateMsg->AchievementMissions().CollectionChanged.Add(this,
                                                          &GameStateManager::AchievementMissions_CollectionChanged);
    stateMsg->UnlockMissions().CollectionChanged.Add(this, &GameStateManager::UnlockMissions_CollectionChanged);
    stateMsg->MainMissions().CollectionChanged.Add(this, &GameStateManager::MainMissions_CollectionChanged);

    const GameDataSet& data = GameDataSet::Instance();
    unlockMissionDictionary = ModelsOf<MissionItemModel>(data.unlockMissionDictionary);
    achievementMissionDictionary = ModelsOf<MissionItemModel>(data.achievementMissionDataDictionary);
    mainMissionDictionary = ModelsOf<MainMissionItemModel>(data.mainMissionDictionary);
    // A second pass, so that the unlock, achievement and main mission models are all in their
    // dictionaries before a main mission makes its own.
    for (const auto& [id, mission] : mainMissionDictionary) {
        mission->CreateMissionModels();
    }
}

// The handlers below give these models no record. A fog area gets its own through
// `LockFogItemModel::SetMessage`, which also puts up the cloud if the area is still locked.
void GameStateManager::CreateMapModels() {
    for (const auto& [id, row] : GameDataSet::Instance().mapFogItemDataDictionary) {
        lockFogItemModels->Add(New<LockFogItemModel>(row));
    }
    for (const auto& [id, row] : GameDataSet::Instance().zooMapDisplayZoneItemDataDictionary) {
        displayZoneItemModels->Add(New<DisplayZoneItemModel>(id));
    }
}

void GameStateManager::CreateMailModels() {
    for (const auto& [id, row] : GameDataSet::Instance().mailFriendItemDataDictionary) {
        mailFriendItemModels->Add(New<MailFriendItemModel>(id));
    }
    stateMsg->FriendMailItems().CollectionChanged.Add(this, &GameStateManager::FriendMailItems_CollectionChanged);
    // From here on, system mail models can be added and removed through this object, so its list
    // must be ready by now.
    RulesHooks::Instance().systemMailModels = this;
}

// Empties what `CreateInstance` fills, so that a later call starts with no models left over.
// `stateMsg` itself is kept and can be read until that call replaces it.
void GameStateManager::ClearInstance() {
    // The old mirror hears no more pushes, and so its handlers fall silent too.
    ClientService::Instance().PushStateDataEvent.Remove(this, &GameStateManager::client_PushStateDataEvent);
    ReleaseAll(adItemModelDic);
    ReleaseAll(unlockMissionDictionary);
    ReleaseAll(achievementMissionDictionary);
    ReleaseAll(mainMissionDictionary);
    ReleaseAll(*lockFogItemModels);
    ReleaseAll(*mailFriendItemModels);
    ClearSystemMailModels();
    // Letters and enclosures are only dropped, with no `Release` call, unlike the models above.
    friendMailItemModelsDic->Clear();
    displayZoneItemModels->Clear();
}

void GameStateManager::client_PushStateDataEvent(BitBuffer& buffer) {
    stateMsg->Deserialize(buffer);
}

// Passes on a change of `EnterIndex` alone. Other properties of the state are read from `stateMsg`
// when needed.
void GameStateManager::StateMsg_PropertyChanged(Object&, PropertyName name) {
    if (name == "EnterIndex") {
        OnEnterIndexChanged();
    }
}

// Does the work of `HandOutRecords` for records that are found by a text item ID and not by a
// mission number.
void GameStateManager::OnAdItemStatesCollectionChanged(Object&, const Change& change) {
    for (const Ref<AdvertisementItemState>& record : change.AddedValues<Ref<AdvertisementItemState>>()) {
        if (const Ref<AdvertisementItemModel> model = adItemModelDic.Get(record->ItemID())) {
            model->SetItemState(record);
        }
    }
}

void GameStateManager::UnlockMissions_CollectionChanged(Object&, const Change& change) {
    HandOutRecords(change, unlockMissionDictionary);
}

void GameStateManager::AchievementMissions_CollectionChanged(Object&, const Change& change) {
    HandOutRecords(change, achievementMissionDictionary);
}

void GameStateManager::MainMissions_CollectionChanged(Object&, const Change& change) {
    HandOutRecords(change, mainMissionDictionary);
}

void GameStateManager::FriendMailItems_CollectionChanged(Object&, const Change& change) {
    const List<Ref<FriendMailItem>> added = change.AddedValues<Ref<FriendMailItem>>();
    for (const Ref<FriendMailItem>& record : added) {
        // `Set` puts a new model in place of an earlier one when a letter with the same ID arrives
        // again.
        friendMailItemModelsDic->Set(record->ItemID(), New<FriendMailItemModel>(record->ItemID()));
    }
    // The panel is told once for the whole batch, after the new models are in place. Nothing is
    // announced if no letter was added or there is no panel.
    if (const Ref<MailViewModel> panel = MailViewModel::Instance(); panel && !added.IsEmpty()) {
        panel->PublicNotifyPropertyChanged("HasNewMail");
    }
}

void GameStateManager::AddSystemMailModel(int64_t instanceID) {
    systemMailItemModels->Add(New<SystemMailItemModel>(instanceID));
}

// The local reference keeps the model alive through both its release and its removal. An unknown
// ID changes nothing.
void GameStateManager::RemoveSystemMailModel(int64_t instanceID) {
    const Ref<SystemMailItemModel> model = systemMailItemModels->Items().FirstWhere(
        [&](const Ref<SystemMailItemModel>& mail) { return mail->InstanceID() == instanceID; });
    if (model) {
        model->Release();
        systemMailItemModels->Remove(model);
    }
}

void GameStateManager::ClearSystemMailModels() {
    ReleaseAll(*systemMailItemModels);
}

Ref<AdvertisementItemModel> GameStateManager::GetAdvertisementItemModel(AdCategory category) const {
    const Row<AdvertisementItem> row = GameDataSet::Instance().GetAdvertisementItemData(category);
    return row ? GetAdvertisementItemModel(row->ItemID) : nullptr;
}

// An empty ID means no advertisement and gives null without a lookup.
Ref<AdvertisementItemModel> GameStateManager::GetAdvertisementItemModel(std::string_view itemID) const {
    return itemID.empty() ? nullptr : adItemModelDic.Get(itemID);
}

Ref<MailFriendItemModel> GameStateManager::GetMailFriendItemModel(int friendID) const {
    return mailFriendItemModels->Items().FirstWhere(
        [&](const Ref<MailFriendItemModel>& model) { return model->ItemID() == friendID; });
}

Ref<FriendMailItemModel> GameStateManager::GetFriendMailItemModel(int mailID) const {
    return friendMailItemModelsDic->Get(mailID);
}

Ref<DisplayZoneItemModel> GameStateManager::GetDisplayZoneItemModel(std::string_view itemID) const {
    return displayZoneItemModels->Items().FirstWhere(
        [&](const Ref<DisplayZoneItemModel>& model) { return model->ItemID() == itemID; });
}

} // namespace ostrel
