/*
 * Tests system mail with its parcels and the letters of a friend, from the stored records to the
 * models that the mailbox shows. Saved reaches the server's state and Mirror the client's copy of
 * it, so a test can look at either side or change one alone. Stored letters and table edits are
 * prepared before Play, since the game reads them as it starts; parcels are sent once it runs.
 * Commands take effect with a delay, so the tests let time pass before they look at the outcome.
 */
#include "support/BoardTest.h"

#include "client/panels/mail/FriendMailItemModel.h"
#include "client/panels/mail/FriendMailOptionItemModel.h"
#include "client/panels/mail/MailFriendItemModel.h"
#include "client/panels/mail/MailViewModel.h"
#include "client/panels/mail/SystemMailItemModel.h"
#include "client/panels/rewards/RewardItemModel.h"
#include "client/world/GameStateManager.h"
#include "server/rules/LocalServerService.h"
#include "server/state/StateMessage.h"

#include <regex>

namespace ostrel {
namespace {

using State = FriendMailItemModel::FriendMailState;

class Mail : public BoardTest {
protected:
    static StateMessage& Mirror() { return *GameStateManager::Instance().StateMsg(); }
    // Qualified because State, inside this namespace, is the alias for a letter's state.
    static ostrel::State& Saved() { return *DatabaseService::Instance().FindState(); }
    static List<Ref<SystemMailItemModel>> Mails() {
        return GameStateManager::Instance().SystemMailItemModels()->Items();
    }

    /// Has the server send the parcel of a native mail, as if a letter had brought it.
    void SendParcel(int nativeMail) {
        LocalServerService::Instance().SendDebugSystemMail(
            GameDataSet::Instance().GetNativeSystemMailItemData(nativeMail));
        RunFor(0.5);
    }

    /// Stores letters with their chosen answers before the game starts.
    void StoreLetters(const List<std::pair<int, int>>& letters) {
        // Each pair becomes one record keyed by its letter: {1, 11} gives a record "1" with ItemID
        // 1 and Option 11. An option of -1 stands for a letter not yet answered. All records share
        // one SendTime, so no order can come from their age.
        List<std::string> records;
        for (const auto& [letter, option] : letters) {
            const std::string id = std::to_string(letter);
            records.Add(R"(")" + id + R"(": {"ItemID": )" + id + R"(, "SendTime": "2020-01-01T00:00:00Z", "Option": )" +
                        std::to_string(option) + R"(, "NewFlag": false})");
        }
        ProvideNewPlayer(R"({"player": {}, "inventory": {}, "state": {"TutorialFlag": 8388607, "FriendMailItems": {)" +
                         Join(records, ", ") + R"(}}, "version": {"saveVersion": "1.0.5"}})");
    }

    /// Gives a native mail another parcel, written as JSON text, before the game loads the table.
    static void SetParcel(int nativeMail, const std::string& pool) {
        const std::string id = std::to_string(nativeMail);
        // The pattern runs from the ItemID to the end of the RewardPackage string: [^{}]* keeps it
        // inside one record, and the last part steps over escaped quotes. Group 1 holds all but
        // the old parcel, and pool takes its place. The second literal needs the delimiter re
        // because the pattern itself contains )". The pool must bring its own quotes: a digit
        // straight after $1 could be read as part of the group number, and a $ within it as a
        // reference.
        EditMailData(R"(("ItemID":)" + id + R"(,"Tittle":"Mail_TitleofSystemMailReward)" + id +
                         R"re(_ofRita",[^{}]*"RewardPackage":)"(?:[^"\\]|\\.)*")re",
                     "$1" + pool);
    }

    static void EditMailData(const std::string& pattern, const std::string& replacement) {
        constexpr std::string_view table = "Data/Common/MailData";
        const std::string text = *Resources::Instance().ReadText(table);
        const std::string edited = std::regex_replace(text, std::regex(pattern), replacement);
        // A pattern that matches nothing would leave the table as it was, and the test would run
        // against the wrong data. The assertion ends just this function, so the calling test goes
        // on, marked as failed.
        ASSERT_TRUE(edited != text) << pattern;
        Resources::Instance().Provide(table, edited);
    }

    static List<int> Thread() {
        List<int> ids;
        for (const auto& letter : *GameStateManager::Instance().GetMailFriendItemModel(1)->FriendMailItemModels()) {
            ids.Add(letter->ItemID());
        }
        return ids;
    }
};

TEST_F(Mail, AParcelIsHandedToTheBalloonOnceHoweverOftenItIsUnwrapped) {
    Play({});
    SendParcel(1);
    ASSERT_EQ(Mails().Count(), 1);
    const Ref<SystemMailItemModel> mail = Mails()[0];
    ASSERT_EQ(mail->RewardItemModels()->Count(), 2);
    EXPECT_EQ(MailViewModel::Instance()->SelectSystemMailItemModel(), mail); // selected and read on arrival
    EXPECT_FALSE(Saved().SystemMailItems().At(mail->InstanceID())->NewFlag());

    // Two taps and the button for all of them, all before the server's answer has come back.
    mail->ReceiveCommand();
    mail->ReceiveCommand();
    MailViewModel::Instance()->ReceiveAll();
    mail->OnReceiveAll();
    RunFor(1);
    // The parcel holds two rewards; a second delivery would make four.
    EXPECT_EQ(Saved().DailyMissionShoppingBox().Count(), 2);
    EXPECT_TRUE(Saved().SystemMailItems().At(mail->InstanceID())->HasGetReward());
    EXPECT_TRUE(mail->HasGetReward());
    EXPECT_TRUE(mail->RewardItemModels()->At(0)->Gray());
    EXPECT_TRUE(MailViewModel::Instance()->ShowDeleteAllButton());
    EXPECT_FALSE(MailViewModel::Instance()->ShowReceiveAllButton());
}

TEST_F(Mail, UnwrappingEverythingTakesEachParcelOnceAndSkipsMailWithout) {
    SetParcel(2, R"("")");
    Play({});
    SendParcel(1);
    SendParcel(2);
    SendParcel(1);
    ASSERT_EQ(Mails().Count(), 3);
    EXPECT_TRUE(Mails()[1]->HasGetReward()); // without a parcel
    MailViewModel::Instance()->ReceiveAll();
    MailViewModel::Instance()->ReceiveAll();
    RunFor(1);
    // Two parcels of two rewards each. The second ReceiveAll comes before time has passed and must
    // add nothing.
    EXPECT_EQ(Saved().DailyMissionShoppingBox().Count(), 4);
    for (const Ref<SystemMailItem>& record : Saved().SystemMailItems().Values()) {
        EXPECT_TRUE(record->HasGetReward());
    }
}

TEST_F(Mail, AParcelThatIsNoListOfRewardsHoldsNothingAndTheGameStillStarts) {
    SetParcel(1, R"("7")");
    Play({});
    SendParcel(1);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("not a list of rewards")));
    ASSERT_EQ(Mails().Count(), 1);
    EXPECT_TRUE(Mails()[0]->RewardItemModels()->IsEmpty());
    Mails()[0]->ReceiveCommand();
    RunFor(1);
    EXPECT_TRUE(Saved().DailyMissionShoppingBox().IsEmpty());

    // The mail with the odd parcel is stored by now, so the next launch has to read it again and
    // keep it.
    Restart();
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    EXPECT_EQ(Mails().Count(), 1);
    TakeWarnings();

    // Cut-off JSON, a list of something else and a lone object must give an empty list instead of
    // a failure.
    for (const std::string pool : {"", "[]", "{", "[7]", R"({"ItemType": "Currency"})"}) {
        EXPECT_TRUE(SystemMailItemModel::ParseRewards(pool).IsEmpty()) << pool;
    }
    EXPECT_EQ(
        SystemMailItemModel::ParseRewards(R"([{"ItemType": "Currency", "ItemID": "Gold", "Amount": 5}])")[0].Amount, 5);
}

TEST_F(Mail, TheNewestMailComesFirstAndEqualTimesAreEqual) {
    Play({});
    SendParcel(1);
    SendParcel(2);
    const Value first = Mails()[0];
    const Value second = Mails()[1];
    const DateTime now = Mirror().SystemMailItems().At(Mails()[0]->InstanceID())->SendTime();
    Mirror().SystemMailItems().At(Mails()[1]->InstanceID())->SetSendTime(now);
    EXPECT_EQ(MailViewModel::CompareSendTime(first, second), 0);
    EXPECT_EQ(MailViewModel::CompareSendTime(second, first), 0);
    // The first mail is now a minute older, so 1 puts it after the second, and the swapped call
    // gives the opposite sign.
    Mirror().SystemMailItems().At(Mails()[1]->InstanceID())->SetSendTime(now + TimeSpan::FromMinutes(1));
    EXPECT_EQ(MailViewModel::CompareSendTime(first, second), 1);
    EXPECT_EQ(MailViewModel::CompareSendTime(second, first), -1);
    // A value that is no mail compares as equal.
    EXPECT_EQ(MailViewModel::CompareSendTime(first, Value(3)), 0);
}

TEST_F(Mail, LettersAreListedNewThenReadThenAnsweredAndNewestFirstWithin) {
    StoreLetters({{1, 11}, {2, -1}});
    Play({});
    const Ref<FriendMailItemModel> a = GameStateManager::Instance().GetFriendMailItemModel(1);
    const Ref<FriendMailItemModel> b = GameStateManager::Instance().GetFriendMailItemModel(2);
    ASSERT_TRUE(a && b);
    const DateTime sent = a->SendTime();
    struct Case {
        bool newA;
        int optionA;
        int minutesA;
        bool newB;
        int optionB;
        int minutesB;
        int order;
    };
    for (const Case& row : List<Case>{
             {true, -1, 0, false, -1, 5, -1},  // new before read, whatever its age
             {false, -1, 0, false, 11, 5, -1}, // read before answered
             {false, -1, 5, false, -1, 0, -1}, // the later first
             {false, 11, 0, false, 11, 0, 0},  // a tie
             {true, -1, 0, true, -1, 0, 0},
         }) {
        const Ref<FriendMailItem> first = Mirror().FriendMailItems().At(1);
        const Ref<FriendMailItem> second = Mirror().FriendMailItems().At(2);
        first->SetNewFlag(row.newA);
        first->SetOption(row.optionA);
        first->SetSendTime(sent + TimeSpan::FromMinutes(row.minutesA));
        second->SetNewFlag(row.newB);
        // In the rows above 11 stands for answered, but it is an option of letter 1; letter 2 gets
        // its own, 21.
        second->SetOption(row.optionB == 11 ? 21 : row.optionB);
        second->SetSendTime(sent + TimeSpan::FromMinutes(row.minutesB));
        EXPECT_EQ(MailFriendItemModel::CompareLetters(*a, *b), row.order) << row.minutesA << row.minutesB;
        // Swapped arguments must give the negated result, or a sort could not rely on the
        // comparison.
        EXPECT_EQ(MailFriendItemModel::CompareLetters(*b, *a), -row.order) << row.minutesA << row.minutesB;
    }
}

TEST_F(Mail, AStoredThreadIsRebuiltInTheOrderOfItsAnswers) {
    StoreLetters({{3, -1}, {1, 12}, {2, 21}});
    Play({});
    // The records are stored as 3, 1, 2 with equal times, so the order has to come from the
    // answers: 12 on letter 1 leads to 2, and 21 on letter 2 leads to 3.
    EXPECT_EQ(Thread(), List<int>({1, 2, 3}));
    const Ref<MailFriendItemModel> rita = GameStateManager::Instance().GetMailFriendItemModel(1);
    EXPECT_EQ(rita->NextFriendMail(), 0);
    for (const auto& letter : *rita->FriendMailItemModels()) {
        EXPECT_EQ(letter->OwnMailFriendItemModel(), rita);
    }
}

TEST_F(Mail, AnAnswerThatLeadsBackIntoTheThreadEndsIt) {
    // Answer 21 now leads to letter 1 instead of 3, so the answers form the ring 1, 2, 1. The
    // thread must stop before a letter that it already holds, or following the answers would not
    // end.
    EditMailData(R"("ItemID":21,"NextFriendMail":3)", R"("ItemID":21,"NextFriendMail":1)");
    StoreLetters({{1, 11}, {2, 21}});
    Play({});
    EXPECT_EQ(Thread(), List<int>({1, 2}));
    EXPECT_FALSE(GameStateManager::Instance().GetMailFriendItemModel(1)->AllMailDone());
    TakeWarnings();
}

TEST_F(Mail, AChosenAnswerBringsTheNextLetterOnceItsMissionsAreDone) {
    StoreLetters({{1, -1}});
    Play({});
    // The next letter depends on this mission, so it is completed on the server and synced before
    // an answer is chosen.
    Saved().UnlockMissions().At(101)->SetState(MissionState::Completed);
    LocalServerService::Instance().SyncState();
    RunFor(0.5);
    const Ref<FriendMailItemModel> first = GameStateManager::Instance().GetFriendMailItemModel(1);
    const Ref<FriendMailOptionItemModel> answer = first->FriendMailOptionItemModels()->At(1);
    answer->SelectCommand();
    first->FriendMailOptionItemModels()->At(0)->SelectCommand(); // a second answer while the first plays
    RunFor(2.5);
    // The first choice stands: the tap on the other option must not replace it.
    EXPECT_EQ(Saved().FriendMailItems().At(1)->Option(), answer->ItemID());
    EXPECT_EQ(first->CurFriendMailState(), State::ReadAndReply);
    ASSERT_EQ(Thread(), List<int>({1, 2}));
    EXPECT_EQ(Mails().Count(), 1); // the parcel that comes with it

    const Ref<FriendMailItemModel> second = GameStateManager::Instance().GetFriendMailItemModel(2);
    // The next letter is in the thread already but does not count as new until its time has come,
    // which the 121 skipped seconds bring about.
    EXPECT_EQ(second->CurFriendMailState(), State::UnValid);
    EXPECT_FALSE(MailViewModel::Instance()->HasNewFriendMail());
    Skip(TimeSpan::FromSeconds(121));
    RunFor(0.5);
    EXPECT_EQ(second->CurFriendMailState(), State::New);
    EXPECT_TRUE(MailViewModel::Instance()->HasNewMail());
    second->SelectCommand();
    RunFor(0.5);
    EXPECT_EQ(second->CurFriendMailState(), State::Read);
    EXPECT_FALSE(MailViewModel::Instance()->HasNewFriendMail());
}

} // namespace
} // namespace ostrel
