#pragma once

#include "framework/binders/lists/ICollectionView.h"
#include "framework/binding/BindableObject.h"
#include "framework/collections/ObservableCollection.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

class FriendMailItemModel;
class MissionItemModel;

/// A pen friend, and the thread of letters exchanged. Each answer names the next letter, which the server sends once
/// its missions are complete.
class MailFriendItemModel final : public BindableObject {
    OSTREL_OBJECT(MailFriendItemModel, BindableObject)
public:
    using Letter = Ref<FriendMailItemModel>;
    using Letters = ObservableList<Letter>;

    explicit MailFriendItemModel(int friendID);

    /// The thread's order: the new first, then the read, then the answered; the later first within each.
    static int CompareLetters(const FriendMailItemModel& first, const FriendMailItemModel& second);

    int ItemID() const { return itemID; }
    const Row<MailFriendItemData>& NestData() const { return nestData; }
    std::string Name() const;
    std::string Description() const;
    std::string HeadIcon() const { return nestData ? nestData->HeadIcon : ""; }
    std::string BodyIcon() const { return nestData ? nestData->BodyIcon : ""; }
    int FirstFriendMail() const { return nestData ? nestData->FirstFriendMail : 0; }
    const Ref<Letters>& FriendMailItemModels() const { return friendMailItemModels; }
    Ref<ICollectionView> FriendMailItemModelsCollectionView() const { return collectionView; }
    void SetFriendMailItemModelsCollectionView(Ref<ICollectionView> value);
    const Letter& LastFriendMailItemModel() const { return lastFriendMailItemModel; }
    /// The letter that comes next: -1 once the thread is over, 0 while the last one waits for an answer.
    int NextFriendMail() const;
    bool AllMailDone() const { return NextFriendMail() == -1; }
    bool AnyNewMail() const;
    /// Some letter has arrived.
    bool AnyValidMail() const;
    std::string Date() const;
    const Letter& SelectFriendMailItemModel() const { return selectFriendMailItemModel; }
    void SetSelectFriendMailItemModel(const Letter& value);
    bool SelectAnyFriendMailItemModel() const { return selectFriendMailItemModel != nullptr; }
    bool Select() const;

    void SelectCommand();

    void CheckNextFriendMail();
    void RefreshFriendMailItemModelsCollectionView();
    void Release();

private:
    using Change = NotifyCollectionChangedEventArgs;

    void Append(const Letter& letter);
    void WatchMissions(const FriendMailItemData& letter);
    void UnwatchMissions();
    void OnMissionStateChanged();
    void RequestNext() const;
    void OnLettersArrived(Object& sender, const Change& change);
    void OnThreadChanged(Object& sender, const Change& change);
    void OnLetterChanged(Object& sender, PropertyName name);
    void OnLastLetterChanged(Object& sender, PropertyName name);

    int itemID;
    Row<MailFriendItemData> nestData;
    Ref<Letters> friendMailItemModels = New<Letters>();
    Weak<ICollectionView> collectionView;
    Letter lastFriendMailItemModel;
    Letter selectFriendMailItemModel;
    List<Ref<MissionItemModel>> watchedMissions;
};

} // namespace ostrel
