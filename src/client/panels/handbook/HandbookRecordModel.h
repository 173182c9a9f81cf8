#pragma once

#include "client/panels/menu/RedPointViewModel.h"
#include "client/presentation/playables/BooleanEvent.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/Enums.h"
#include "server/state/records/ProgressRecords.h"

namespace ostrel {

/// What an entry of the handbook and a part of one share: the record that the server keeps of it, a badge while its
/// reward waits, the claim, and the flight of the reward.
class HandbookRecordModel : public BindableObject {
    OSTREL_OBJECT(HandbookRecordModel, BindableObject)
public:
    /// The badge of a category; none for those that have no badge.
    static RedPointType GetRedPointType(HandbookCategory category);
    /// Sends the claim for an entry's or a part's ID. The server refuses one whose reward does not wait.
    static void ClaimReward(const std::string& itemID);

    /// Unsubscribes from the record and the language.
    virtual void Release();

    /// None until the server has a record of it.
    const Ref<HandbookItem>& NestMessage() const { return nestMessage; }
    HandbookState State() const { return nestMessage ? nestMessage->State() : HandbookState::None; }
    bool Gray() const { return State() < HandbookState::Unlock; }
    bool Lock() const { return State() == HandbookState::Lock; }

    /// Registers the badge while the reward waits, and takes it back otherwise.
    void RefreshRedPointState() const;
    /// The reward has been granted: shows its amount and sets off its flight.
    void PlayReward(int amount);

    const std::string& RewardCountDesc() const { return rewardCountDesc; }
    const Ref<PlayableTrigger> FlyTrigger = New<PlayableTrigger>();
    const Ref<BooleanEvent> FlyEvent = New<BooleanEvent>();
    Ref<ICommand> ClaimCommand;

protected:
    HandbookRecordModel();

    /// Keeps and follows the record; none leaves the one kept.
    void AttachRecord(Ref<HandbookItem> record);
    virtual HandbookCategory BadgeCategory() const = 0;
    /// The ID under which the server knows it.
    virtual std::string RecordID() const = 0;
    virtual void OnStateChanged() = 0;

private:
    void OnRecordChanged(Object& sender, PropertyName name);
    void OnLocalize() { NotifyAllPropertiesChanged(); }

    Ref<HandbookItem> nestMessage;
    std::string rewardCountDesc;
};

} // namespace ostrel
