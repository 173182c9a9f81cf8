/*
 * Launches the whole game and buys from the heart shop, checking the server's player against what
 * the client shows. SetPlayer puts the server's coins and hearts in a known state and syncs them;
 * a buy or claim command then sends a request, during which a mask takes the input and the
 * counters may be locked. Time is run on to let the answer arrive. Silence and Answer swap the
 * service for one that queues requests, so that a late answer can be played out.
 */
#include "client/panels/PlayerCharacter.h"
#include "client/panels/shop/AdvertisementItemModel.h"
#include "client/panels/shop/AdvertisementViewModel.h"
#include "client/panels/shop/HeartViewModel.h"
#include "client/panels/shop/ShopItemModel.h"
#include "client/panels/shop/ShopViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/world/GameStateManager.h"
#include "engine/ui/LayoutRect.h"
#include "framework/utility/TimeUtility.h"
#include "server/link/ClientService.h"
#include "server/link/ServerServiceWrapper.h"
#include "server/rules/LocalServerService.h"
#include "server/state/save/DatabaseService.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

class Shop : public GameTest {
protected:
    // A failed launch is fatal here, so the test body is not run without a game.
    void SetUp() override { ASSERT_TRUE(LaunchGame()); }

    static ShopViewModel& Panel() { return *ShopViewModel::Instance(); }
    static Player& Server() { return *DatabaseService::Instance().FindPlayer(); }
    static PlayerCharacter& Mirror() { return PlayerCharacter::Instance(); }
    static bool Masked() { return ScreenManagerEx::Instance()->IsPanelOpened("MaskMessageBox"); }

    static Ref<ShopItemModel> Row(std::string_view id) {
        return Panel().HeartItemModels()->Items().FirstWhere(
            [&](const Ref<ShopItemModel>& item) { return item->ShopItemID() == id; });
    }
    static Ref<ShopHeartItemModel> TeaRound() { return Cast<ShopHeartItemModel>(Row("Shop_HeartHandful")); }
    static Ref<ShopHeartItemModel> Hamper() { return Cast<ShopHeartItemModel>(Row("Shop_HeartHamper")); }

    // Gives an empty string when no toast is listed, so that Last is not called on an empty list.
    static std::string LastToast() {
        const auto& toasts = ToastController::Instance()->ItemList()->Items();
        return toasts.IsEmpty() ? "" : toasts.Last()->ItemText();
    }

    // Resets the day's bought count as well, since prices depend on it, and starts the refill
    // clock at the present so that time gone by before does not count towards new hearts.
    void SetPlayer(int64_t gold, int hearts, int boughtToday = 0) {
        Server().SetGold(gold);
        Server().HeartState()->SetAmount(hearts);
        Server().HeartState()->SetDailyBoughtCount(boughtToday);
        Server().HeartState()->SetRefillStartTime(TimeUtility::Now());
        LocalServerService::Instance().SyncPlayer();
        RunFor(0.2);
    }

    /// Holds every request from here on, unanswered, until `Answer`.
    void Silence() {
        // The wrapper is put around the service in use, which is kept for Answer. Call it once
        // before each Answer, as a second call would keep the wrapper as the live service.
        live = ClientService::Instance().ServerService();
        held = New<ServerServiceWrapper>(live);
        ClientService::Instance().SetServerService(held);
    }
    void Answer() {
        // The live service goes back first, so that new requests are no longer queued. The loop
        // runs over a copy of the queue, which a request may then change without disturbing it.
        ClientService::Instance().SetServerService(live);
        for (const Action& request : List(held->GetQueue())) {
            request();
        }
        RunFor(0.2);
    }

    Ref<IServerService> live;
    Ref<ServerServiceWrapper> held;
};

TEST_F(Shop, TheRowsComeInTheirOrderAndTheFirstIsFree) {
    List<std::string> ids;
    for (const Ref<ShopItemModel>& item : *Panel().HeartItemModels()) {
        ids.Add(item->ShopItemID());
    }
    EXPECT_THAT(ids, ElementsAre("Shop_FreeHearts", "Shop_HeartHandful", "Shop_HeartHamper"));
    EXPECT_TRUE(Row("Shop_FreeHearts")->IsFree());
    EXPECT_FALSE(TeaRound()->IsFree());
    EXPECT_EQ(Row("Shop_FreeHearts")->Advertisement(),
              GameStateManager::Instance().GetAdvertisementItemModel("Offer_Breakfast"));
}

// A heart costs 10 for the first 40 bought in a day and 20 for the next 80.
TEST_F(Shop, GradientPackagesArePricedByTheHeartsBoughtTodayAndOfferWhatTheCoinsPay) {
    // With 45 coins the tea round offers 4 hearts for 40. With 5 or none it still offers one, for
    // 10. With 38 bought, two hearts are left at 10 and the rest cost 20, so 60 coins pay for 2 +
    // 2 hearts, and the hamper costs 2 * 10 + 38 * 20 = 780. With 1000 coins, 40 hearts cost 400
    // and the other 600 pay for 30 more.
    const struct {
        int64_t gold;
        int boughtToday;
        int teaHearts;
        int teaPrice;
        int hamperPrice;
    } cases[] = {
        {45, 0, 4, 40, 400}, {5, 0, 1, 10, 400}, {0, 0, 1, 10, 400}, {60, 38, 4, 60, 780}, {1000, 0, 70, 1000, 400},
    };
    for (const auto& [gold, boughtToday, teaHearts, teaPrice, hamperPrice] : cases) {
        SCOPED_TRACE(Format("{0} coins, {1} bought", gold, boughtToday));
        SetPlayer(gold, 2, boughtToday);
        EXPECT_EQ(TeaRound()->Price(), teaPrice);
        EXPECT_EQ(TeaRound()->RewardAmount(), teaHearts);
        EXPECT_EQ(TeaRound()->AmountDesc(), "X1");
        EXPECT_EQ(Hamper()->Price(), hamperPrice);
        EXPECT_EQ(Hamper()->RewardAmount(), 40);
    }
}

TEST_F(Shop, ANormalPackageCountsTheCoinsThatTheServerCharges) {
    SetPlayer(45, 2);
    // A visit's takings are already the server's, though not yet shown.
    Mirror().SetVisitGoldCache(-30);
    // The price follows the server's 45 coins. If the -30 were counted, 15 coins would offer one
    // heart for 10.
    EXPECT_EQ(TeaRound()->Price(), 40);
    TeaRound()->BuyCommand()->Execute();
    RunFor(3);
    EXPECT_EQ(Server().Gold(), 5);
    EXPECT_EQ(Server().HeartState()->Amount(), 6);
    // The cache belongs to the shared mirror, so it is put back to zero.
    Mirror().SetVisitGoldCache(0);
}

// The heart lesson points at the free tea while it may be taken, whatever the coins, and else at the first package
// on show, so that it always has something to point at.
TEST_F(Shop, TheHamperHidesTheTeaRoundOnlyWhenTheCoinsPayForItAndTakesTheLessonsMark) {
    SetPlayer(1000, 2);
    MessageBoxManager::Instance()->Open("HeartShopMessageBox");
    RunFor(0.6);
    EXPECT_EQ(Row("Shop_FreeHearts")->HeartShopPlace(), "First");
    EXPECT_EQ(Hamper()->HeartShopPlace(), "");
    // Taking the free tea sets it waiting, which frees the mark for the packages in the loop
    // below.
    Row("Shop_FreeHearts")->BuyCommand()->Execute();
    RunFor(0.3);
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
    RunFor(0.6);
    // The hamper's 40 hearts cost 400 when none were bought today, so 399 and 400 lie on either
    // side of the change.
    for (const auto& [gold, teaShown] : {std::pair(399, true), {400, false}}) {
        SetPlayer(gold, 2);
        MessageBoxManager::Instance()->Open("HeartShopMessageBox");
        RunFor(0.6);
        const Ref<ICollectionView> view = Panel().HeartCollectionView();
        ASSERT_TRUE(view);
        // The filter gets the row as a Ref<ShopItemModel>, the type under which the collection
        // holds it, and not as the derived heart item.
        EXPECT_EQ(view->Filter(Value(Ref<ShopItemModel>(TeaRound()))), teaShown) << gold;
        EXPECT_TRUE(view->Filter(Value(Ref<ShopItemModel>(Hamper()))));
        EXPECT_EQ(TeaRound()->HeartShopPlace(), teaShown ? "First" : "") << gold;
        EXPECT_EQ(Hamper()->HeartShopPlace(), teaShown ? "" : "First") << gold;
        EXPECT_EQ(Row("Shop_FreeHearts")->HeartShopPlace(), "") << gold;
        EXPECT_TRUE(Contains(Panel().HeartShopTitle(), "00:00"));
        MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
        RunFor(0.6);
    }
}

TEST_F(Shop, ABuyPaysOnceAndTheCountersWaitForTheIcons) {
    SetPlayer(1000, 2);
    Hamper()->BuyCommand()->Execute();
    // The second press comes before any answer and must do nothing: the gold drops once, from 1000
    // to 600, and 40 hearts are counted, not 80.
    Hamper()->BuyCommand()->Execute();
    EXPECT_TRUE(Panel().Purchasing());
    EXPECT_TRUE(Masked());
    EXPECT_TRUE(Mirror().LockPlayerData());
    RunFor(0.1);
    EXPECT_EQ(Server().Gold(), 600);
    EXPECT_FALSE(Panel().Purchasing());
    EXPECT_FALSE(Masked());
    EXPECT_EQ(Server().HeartState()->DailyBoughtCount(), 40);
}

TEST_F(Shop, ARefusalOrATimeOutLeavesTheCountersAndTheInputFree) {
    const Ref<HeartViewModel> hearts = HeartViewModel::Instance();
    // Shared, as the handler stays until the game ends.
    const auto heard = std::make_shared<List<std::string>>();
    hearts->PropertyChanged.Add(
        [heard](Object&, PropertyName name) { heard->Add(name.IsAll() ? "all" : std::string(name.Text())); });

    SetPlayer(5, 2);
    // SetPlayer makes the panel announce changes of its own, which are dropped here.
    heard->Clear();
    // One heart costs 10, so 5 coins are refused, and the refusal has to undo the mask and the
    // lock.
    TeaRound()->BuyCommand()->Execute();
    RunFor(0.2);
    EXPECT_EQ(LastToast(), "You do not have enough coins.");
    EXPECT_EQ(Server().Gold(), 5);
    EXPECT_FALSE(Mirror().LockPlayerData());
    EXPECT_FALSE(Masked());
    EXPECT_FALSE(Panel().Purchasing());

    // No answer in ten seconds: the mask goes, the counters are freed, and a late answer still flies.
    SetPlayer(100, 2);
    MessageBoxManager::Instance()->Open("HeartShopMessageBox");
    RunFor(0.6);
    Silence();
    TeaRound()->BuyCommand()->Execute();
    // Halfway through the ten seconds, so the request is still waiting. With 0.5 and 5.5 seconds
    // more below, 11 have passed and it has been given up.
    RunFor(5);
    EXPECT_TRUE(Masked());
    EXPECT_TRUE(Mirror().LockPlayerData());
    // Meanwhile the mask takes the presses that would close the shop.
    const Vector2 close =
        ScreenPointOf(MessageBoxManager::Instance()->Node().FindChild("Canvas/HeartShopMessageBox/Frame/Close"));
    Tap(close);
    RunFor(0.5);
    EXPECT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), "HeartShopMessageBox");
    RunFor(5.5);
    EXPECT_FALSE(Masked());
    EXPECT_FALSE(Panel().Purchasing());
    EXPECT_FALSE(Mirror().LockPlayerData());
    const auto flights = std::make_shared<int>(0);
    // Added only after the request was given up, so the one flight counted belongs to the late
    // answer.
    TeaRound()->FlyEvent()->Add([flights](bool) { ++*flights; });
    Answer();
    EXPECT_EQ(*flights, 1);
    // 100 coins pay for 10 hearts at 10 each, on top of the 2 held.
    EXPECT_EQ(Server().HeartState()->Amount(), 12);
    // The same press that the mask took before now closes the shop.
    Tap(close);
    RunFor(2);
    EXPECT_EQ(MessageBoxManager::Instance()->CurrentOpenMSG(), "");

    // The heart panel, which ignores changes while the counters wait, catches up when they are freed.
    heard->Clear();
    Mirror().LockPlayerMessage(true);
    Server().HeartState()->SetAmount(20);
    Server().HeartState()->SetCapacity(80);
    LocalServerService::Instance().SyncPlayer();
    RunFor(0.2);
    // Nothing is heard while the lock is on, although the new hearts have been synced. Lifting it
    // announces "all", and the text is then read anew.
    EXPECT_THAT(*heard, ElementsAre());
    Mirror().LockPlayerMessage(false);
    EXPECT_THAT(*heard, testing::Contains("all"));
    EXPECT_EQ(hearts->StaminaDesc(), "20/80");
}

TEST_F(Shop, TheFreeTeaIsTakenThreeTimesADayAWhileApart) {
    SetPlayer(0, 2);
    const Ref<ShopItemModel> tea = Row("Shop_FreeHearts");
    const Ref<AdvertisementItemModel> offer = tea->Advertisement();
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE(view);
        ASSERT_EQ(tea->State(), GoodsState::Normal);
        // Read anew in each round, as the skipped minutes may have brought hearts too.
        const int before = Server().HeartState()->Amount();
        tea->BuyCommand()->Execute();
        // Unlike a paid package, the free tea does not lock the counters.
        EXPECT_FALSE(Mirror().LockPlayerData());
        RunFor(0.3);
        EXPECT_EQ(Server().HeartState()->Amount(), before + 20);
        EXPECT_EQ(offer->ViewCountDesc(), Format("{0}/3", view));
        if (view < 3) {
            EXPECT_EQ(tea->State(), GoodsState::Waiting);
            EXPECT_EQ(offer->CountDownFormat(), "00:20:00");
            // A press during the wait brings the toast and no hearts.
            tea->BuyCommand()->Execute();
            RunFor(0.3);
            EXPECT_EQ(LastToast(), "That treat is not to be had just now.");
            // One minute more than the 20 of the countdown; the time run after it lets the offer
            // open again.
            Skip(TimeSpan::FromMinutes(21));
            RunFor(1.5);
        }
    }
    EXPECT_EQ(offer->ItemState(), AdsItemState::Finish);
    EXPECT_FALSE(offer->Valid());
    EXPECT_EQ(offer->RemainCountDesc(), "0/3");
    // The tea shows the same Waiting state for a finished day as for a countdown; the offer's own
    // state tells them apart.
    EXPECT_EQ(tea->State(), GoodsState::Waiting);
}

TEST_F(Shop, AClaimedBiscuitFliesAndAFailedOneFreesTheCounters) {
    SetPlayer(0, 2);
    const Ref<AdvertisementItemModel> biscuit = AdvertisementViewModel::Instance()->AdHeartItem();
    ASSERT_TRUE(biscuit->CanViewAd());
    const auto flights = std::make_shared<int>(0);
    biscuit->GetRewardTrigger()->Add([flights](bool) { ++*flights; });

    biscuit->ClaimCommand()->Execute();
    EXPECT_TRUE(Masked());
    EXPECT_TRUE(Mirror().LockPlayerData());
    RunFor(0.2);
    EXPECT_FALSE(Masked());
    EXPECT_EQ(*flights, 1);
    EXPECT_EQ(Server().HeartState()->Amount(), 7);
    EXPECT_FALSE(biscuit->ClaimCommand()->CanExecute());

    // Refused while the kettle boils: nothing flies, and nothing holds the counters.
    AdvertisementViewModel::Instance()->ViewAd(AdCategory::AdHeart);
    RunFor(0.2);
    EXPECT_EQ(*flights, 1);
    EXPECT_FALSE(Mirror().LockPlayerData());
    EXPECT_FALSE(Masked());

    // The countdown runs out while the game is open: the server is asked, and the offer is claimable again.
    Skip(TimeSpan::FromMinutes(5));
    RunFor(2.5);
    EXPECT_TRUE(biscuit->CanViewAd());
}

// A notice shown while the shop is open, such as a refused purchase, stands clear of the shop's title; once the shop is
// shut it stands in its own place again.
TEST_F(Shop, AToastStandsClearOfTheTitleOfTheOpenBox) {
    const Ref<ToastController> toasts = ToastController::Instance();
    const Ref<SceneObject> column = &toasts->list->Node();
    // Shows a toast and gives its bounds once it has had half a second to settle. It measures the
    // first child of the column.
    const auto shown = [&] {
        toasts->Show("Not enough coins for that");
        RunFor(0.5);
        return LayoutRect::Of(*column->Children().First()).WorldBounds();
    };
    const Rect alone = shown();
    RunFor(3);

    MessageBoxManager::Instance()->Open("HeartShopMessageBox");
    RunFor(1);
    const Ref<SceneObject> title =
        MessageBoxManager::Instance()->Node().FindChild("Canvas/HeartShopMessageBox/Frame/Title");
    // The title must cover the toast's usual place, or the next check would pass without the toast
    // having moved.
    ASSERT_TRUE(LayoutRect::Of(*title).WorldBounds().Overlaps(alone));
    EXPECT_FALSE(LayoutRect::Of(*title).WorldBounds().Overlaps(shown()));

    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
    RunFor(1);
    EXPECT_EQ(shown(), alone);
}

} // namespace
} // namespace ostrel
