/*
 * Drives the handbook through its view models and commands in a running game, and holds what the
 * player sees against what the local server has saved. The fixture reaches the client's book and
 * badges on one side and the server's player and state on the other. A claim starts on the client
 * and is answered during the frames that follow, so its checks come after RunFrames. States that
 * play would take long to reach are written into the saved state and synced.
 */
#include "support/BoardTest.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/handbook/HandbookBuildItemModel.h"
#include "client/panels/handbook/HandbookViewModel.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "server/rules/LocalServerService.h"

namespace ostrel {
namespace {

class Handbook : public BoardTest {
protected:
    static State& Saved() { return *DatabaseService::Instance().FindState(); }
    static int64_t ServerGold() { return DatabaseService::Instance().FindPlayer()->Gold(); }
    static std::string OpenBox() { return MessageBoxManager::Instance()->CurrentOpenMSG(); }
    static int Badges(RedPointType kind) { return RedPointViewModel::Instance()->GetRedPointNumber(kind); }
    static HandbookViewModel& Book() { return *HandbookViewModel::Instance(); }
    static HandbookItemModel& Entry(std::string_view itemID) { return *Book().GetHandbookItemModel(itemID); }

    // The records belong to the server, so the sync has to come last: it carries the new states to
    // the models and badges that the checks read. Each ID needs a record already, since the result
    // of At is used unchecked.
    static void SetStates(const List<std::string>& itemIDs, HandbookState state) {
        for (const std::string& itemID : itemIDs) {
            Saved().HandbookItems().At(itemID)->SetState(state);
        }
        LocalServerService::Instance().SyncState();
    }
};

TEST_F(Handbook, AClaimPaysOnceAndEveryReplyFreesTheCounters) {
    Play({"p"});
    const Ref<HandbookBuildItemModel> house = Book().HandbookBuildItemModel();
    const Ref<HandbookPartItemModel> egg = Entry("1").PartItemModels()->Items()[0];
    ASSERT_EQ(egg->State(), HandbookState::Unlock);
    EXPECT_EQ(Badges(RedPointType::UnlockMainComposition), 1);
    EXPECT_EQ(house->NewRewardCount(), 1);

    house->ClickCommand->Execute();
    RunFor(0.5);
    EXPECT_EQ(OpenBox(), "HandbookMessageBox");
    EXPECT_EQ(Book().Category(), HandbookCategory::MainComposition);

    // A double tap: the second is refused, and frees the counters before the icons of the first have landed.
    const int64_t gold = ServerGold();
    egg->ClaimCommand->Execute();
    egg->ClaimCommand->Execute();
    RunFrames(3);
    // One payment of 10 for two taps; a second would make it 20.
    EXPECT_EQ(ServerGold(), gold + 10);
    EXPECT_EQ(egg->State(), HandbookState::Claimed);
    EXPECT_EQ(egg->RewardCountDesc(), "+10");
    // Gives the icons time to land. After that the client's counter must be unlocked and show the
    // same gold as the server's.
    RunFor(2);
    EXPECT_FALSE(PlayerCharacter::Instance().LockPlayerData());
    EXPECT_EQ(PlayerCharacter::Instance().Gold(), ServerGold());
    EXPECT_EQ(Badges(RedPointType::UnlockMainComposition), 0);
    EXPECT_EQ(house->NewRewardCount(), 0);

    // Nothing waits now, so the house opens nothing.
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
    RunFor(0.5);
    house->ClickCommand->Execute();
    RunFor(0.5);
    EXPECT_EQ(OpenBox(), "");

    // A part that has not been found is refused, and leaves nothing frozen.
    Entry("1").PartItemModels()->Items()[3]->ClaimCommand->Execute();
    RunFrames(3);
    EXPECT_FALSE(PlayerCharacter::Instance().LockPlayerData());
    EXPECT_EQ(ServerGold(), gold + 10);
}

TEST_F(Handbook, KeepersStayNamelessUntilMetAndADoubleTapStepsThroughThoseWhoWait) {
    Play({"p"});
    HandbookItemModel& daryl = Entry("12");
    // All four keepers are set, so that the badge count below depends on these states and not on
    // what a new game gives them.
    SetStates({"12", "13", "14", "15"}, HandbookState::Lock);
    EXPECT_EQ(daryl.Name(), Localized(TranslationID::Hint_UnknownCharacter));
    EXPECT_EQ(daryl.Description(), Localized(TranslationID::Hint_UnlockCharacter));
    EXPECT_TRUE(daryl.ShowDesc());

    SetStates({"12", "14"}, HandbookState::Unlock);
    EXPECT_EQ(daryl.Name(), "Daryl's stove");
    EXPECT_EQ(Badges(RedPointType::UnlockNewNpc), 2);

    Book().SelectNpcCommand();
    EXPECT_EQ(Book().Category(), HandbookCategory::Npc);
    EXPECT_EQ(Book().NpcFocusIndex(), 0);
    EXPECT_EQ(Book().CurNpcItemModel()->ItemID(), "12");
    // Index 0 is 12. This step passes over 13, which is locked, and lands on 14 at index 2; the
    // next passes over 15 and wraps round to 12.
    Book().FocusNextUnlockItem(HandbookCategory::Npc);
    EXPECT_EQ(Book().NpcFocusIndex(), 2);
    EXPECT_EQ(Book().CurNpcItemModel()->ItemID(), "14");
    EXPECT_TRUE(Book().CurNpcItemModel()->Selected());
    EXPECT_FALSE(daryl.Selected());
    Book().FocusNextUnlockItem(HandbookCategory::Npc);
    EXPECT_EQ(Book().NpcFocusIndex(), 0);
    EXPECT_EQ(Book().CurNpcItemModel()->ItemID(), "12");

    SetStates({"12", "14"}, HandbookState::Claimed);
    // With both claimed nobody waits: the index becomes -1, but the keeper shown last stays
    // current.
    Book().FocusNextUnlockItem(HandbookCategory::Npc);
    EXPECT_EQ(Book().NpcFocusIndex(), -1);
    EXPECT_EQ(Book().CurNpcItemModel()->ItemID(), "12");

    // Two tabs have nothing yet, and only say so.
    Book().SelectFriendCommand();
    Book().SelectActivityCompositionCommand();
    EXPECT_EQ(Book().Category(), HandbookCategory::Npc);
}

} // namespace
} // namespace ostrel
