/*
 * Plays airdrops on a small board and checks what a tapped crate leaves behind. A test lays out
 * the board, swaps in its own reward rows, forces a drop and taps the crate once it has drifted
 * into view. The last test skips the crate and hands a list of rewards straight to the view model.
 */
#include "client/panels/menu/RewardPackageViewModel.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/airdrops/AirdropItem.h"
#include "client/world/airdrops/AirdropManager.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

class AirdropTest : public BoardTest {
protected:
    static int ItemCount() { return BagManager::Instance().TileMapItemModels()->Count(); }
    static int BubbleCount() { return BagManager::Instance().TileMapBubbleItemModels()->Count(); }

    /// Replaces the airdrop table by rows of "level, building, land, package".
    static void Offer(std::initializer_list<std::tuple<int, std::string, std::string, std::string>> rows) {
        GameDataSet::Instance().airdropRewardList.Clear();
        for (const auto& [level, building, land, package] : rows) {
            const Ref<AirdropRewardData> row = New<AirdropRewardData>();
            // Fields and values are matched by position. Three of the four are strings, so two
            // swapped names would still compile and offer the wrong rows.
            std::tie(row->EcologyLevel, row->BuildID, row->UnlockMapID, row->RewardPackageID) =
                std::tie(level, building, land, package);
            GameDataSet::Instance().airdropRewardList.Add(row);
        }
    }

    Weak<AirdropItem> WaitForACrateInView() {
        Scene::Instance().Find<AirdropManager>()->gmDrop = true;
        RunFrames(2);
        const Weak<AirdropItem> crate = Scene::Instance().Find<AirdropItem>();
        RunUntil([&] { return crate->Node().Position().x > Map().mapCamera->Node().Position().x; });
        return crate;
    }

    void TapCrate(const Weak<AirdropItem>& crate) {
        Tap(Map().mapCamera->WorldToScreen(crate->Node().Position()));
        RunFor(1.5);
    }
};

TEST_F(AirdropTest, ATappedCrateBecomesOneItemAndTheOthersDriftAway) {
    Play({"p"});
    Offer(
        {{1, "CJ_OldOak", "", "Nothing"}, {2, "", "", "Nothing"}, {1, "", "Fog_1", "Nothing"}, {1, "", "", "Airdrop"}});
    const Weak<AirdropItem> crate = WaitForACrateInView();
    TapCrate(crate);
    EXPECT_FALSE(crate);
    // The board's own "p" plus the one item out of the crate: 1 + 1 = 2.
    EXPECT_EQ(ItemCount(), 2);
    ExpectSettled();

    RunFor(30);
    EXPECT_FALSE(Scene::Instance().Find<AirdropItem>());
}

TEST_F(AirdropTest, ACrateFliesOnWhileNoPackageFitsThePlayer) {
    Play({"p"});
    Offer({{0, "", "Fog_1", "Airdrop"}});
    const Weak<AirdropItem> crate = WaitForACrateInView();
    TapCrate(crate);
    EXPECT_TRUE(crate);
    EXPECT_EQ(ItemCount(), 1);
}

TEST_F(AirdropTest, WhatFindsNoCellWaitsInABubble) {
    List<std::string> rows = List<std::string>::Filled(7, "TTTTTTT");
    rows[0] = "..TTTTT";
    Play(rows);
    const int before = ItemCount();
    const int room = TileMapItemViewModel::Instance()->OverritePutableSum();
    // One more than the free cells, so the list overflows by exactly one whatever the board's room
    // is.
    const List<std::string> tooMany = List<std::string>::Filled(room + 1, "ZX_YingWu_L1");

    RewardPackageViewModel::GetAirdropReward(At(0, 0), tooMany);
    RunFrames(2);
    // An airdrop is placed whole or not at all: nothing lands, and the full list waits in one
    // bubble.
    EXPECT_EQ(ItemCount(), before);
    EXPECT_EQ(BubbleCount(), 1);

    RewardPackageViewModel::GetTileMapReward(At(0, 0), tooMany);
    RunFrames(2);
    // A map reward fills the room first and only its surplus goes to a bubble. With room for 2, a
    // list of 3 places 2 and adds a second bubble.
    EXPECT_EQ(ItemCount(), before + room);
    EXPECT_EQ(BubbleCount(), 2);
}

} // namespace
} // namespace ostrel
