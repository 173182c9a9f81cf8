/*
 * Models one letter by joining its fixed text from the game data with the live record of its
 * sending, reading and answering. The letter owns its options, while they refer back to it weakly.
 * Its owner is set from outside after construction, and Release ends the subscription to the
 * record.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "framework/binding/BindableObject.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/GameDataSet.h"
#include "server/rules/AnalyticsEnums.h"

namespace ostrel {

class FriendMailItem;
class FriendMailOptionItemModel;
class MailFriendItemModel;
class RewardItemModel;

/// One letter from a pen friend, with the answers that the player may send back.
class FriendMailItemModel final : public BindableObject {
    OSTREL_OBJECT(FriendMailItemModel, BindableObject)
public:
    /// Until its send time the letter is on its way, and nobody sees it.
    OSTREL_NESTED_ENUM(FriendMailState, UnValid, New, Read, ReadAndReply);
    using Options = ObservableList<Ref<FriendMailOptionItemModel>>;

    explicit FriendMailItemModel(int mailID);

    int ItemID() const { return itemID; }
    const Row<FriendMailItemData>& NestData() const { return nestData; }
    const Ref<FriendMailItem>& NestMessage() const { return nestMessage; }
    std::string Tittle() const;
    std::string Description() const;
    DateTime SendTime() const;
    std::string Date() const;
    // The chosen option's ID, or -1 without a record.
    int Option() const;
    bool NewFlag() const;
    const Ref<Options>& FriendMailOptionItemModels() const { return friendMailOptionItemModels; }
    // A single answer in spite of the plural name; null while none is chosen.
    const Ref<FriendMailOptionItemModel>& CurFriendMailOptionItemModels() const { return curOption; }
    bool ChooseAnyOption() const { return curOption != nullptr; }
    FriendMailState CurFriendMailState() const;
    // Null until an owner is set, and again once that owner is gone.
    Ref<MailFriendItemModel> OwnMailFriendItemModel() const { return ownMailFriendItemModel; }
    void SetOwnMailFriendItemModel(const Ref<MailFriendItemModel>& value) { ownMailFriendItemModel = value; }
    bool Select() const;
    const Ref<ObservableList<Ref<RewardItemModel>>>& PoolRewardItemModels() const { return poolRewardItemModels; }
    int PoolRewardTileMapItemCount() const { return 0; }
    /// An answer is being sent.
    bool AnyOptionPlaying() const;

    void SelectCommand();

    /// Tells the views when the letter arrives.
    void WatchArrival();
    void RefreshCurFriendMailOptionItemModels();
    void Release();

private:
    void OnRecordChanged(Object& sender, PropertyName name);
    void ReportMail(AnalyticsMailState state) const;

    int itemID;
    Row<FriendMailItemData> nestData;
    // Null when the state mirror has no record for this mail.
    Ref<FriendMailItem> nestMessage;
    Ref<Options> friendMailOptionItemModels = New<Options>();
    // Kept in step with Option() by RefreshCurFriendMailOptionItemModels; it points to one of the
    // options above or is null.
    Ref<FriendMailOptionItemModel> curOption;
    // Weak, so that a letter does not keep its owner alive.
    Weak<MailFriendItemModel> ownMailFriendItemModel;
    Ref<ObservableList<Ref<RewardItemModel>>> poolRewardItemModels = New<ObservableList<Ref<RewardItemModel>>>();
};

} // namespace ostrel
