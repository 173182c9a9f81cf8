/*
 * Presents one selectable answer to bound views and carries the link that lets a thread go on,
 * since the chosen answer's row holds the id of the letter that follows.
 */
#pragma once

#include "engine/scene/Routine.h"
#include "framework/binding/BindableObject.h"
#include "gamedata/GameDataSet.h"
#include "server/link/Results.h"

namespace ostrel {

class FriendMailItemModel;

/// One answer that the player may give to a letter.
class FriendMailOptionItemModel final : public BindableObject {
    OSTREL_OBJECT(FriendMailOptionItemModel, BindableObject)
public:
    FriendMailOptionItemModel(int optionID, Weak<FriendMailItemModel> letter);

    const Row<FriendMailOptionItemData>& NestData() const { return nestData; }
    int ItemID() const { return itemID; }
    std::string Description() const;
    // MailFriendItemModel::NextFriendMail reads this for the chosen answer. A missing row gives 0,
    // not -1, so the thread does not count as done.
    int NextFriendMail() const { return nestData ? nestData->NextFriendMail : 0; }
    Ref<FriendMailItemModel> OwnFriendMailItemModel() const { return ownFriendMailItemModel; }
    /// While the choice plays, and after it was taken.
    bool SelectEffect() const { return selectEffect; }
    void SetSelectEffect(bool value) { SetProperty(selectEffect, value, "SelectEffect"); }

    void SelectCommand();

private:
    Routine Choose();
    void OnReply(int letterID, int optionID, GameStateResult result);

    int itemID;
    Row<FriendMailOptionItemData> nestData;
    // Weak, so an answer does not keep its letter alive; the getter yields null once the letter is
    // gone.
    Weak<FriendMailItemModel> ownFriendMailItemModel;
    bool selectEffect = false;
};

} // namespace ostrel
