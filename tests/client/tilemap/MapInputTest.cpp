/*
 * Plays whole gestures on the board: taps, drags, wheel turns and interruptions are fed in over
 * simulated frames, and the tests then look at items, depth and camera. Carry presses and moves
 * without letting go, which leaves room to inspect or disturb the drag before Release, while
 * DragAndSettle runs one to its end. Time has to pass after a release, because items and camera
 * may still be moving.
 */
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/tilemap/TileMapUIAutoScale.h"
#include "client/world/TileMapItemViewModel.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

class MapInputTest : public BoardTest {
protected:
    static Vector2 CameraPlace() { return Map().mapCamera->Node().Position().XY(); }
    // A smaller z is drawn further in front, which is how a lifted item is recognised.
    static float DepthAt(int x, int y) { return ItemAt(x, y)->OstrelTileMapEntity()->Node().Position().z; }

    // Feeds one wheel step per frame, enough of them to run into the zoom limit, then waits half a
    // second for the camera to come to rest.
    void TurnWheel(float steps) {
        for (int i = 0; i < 40; ++i) {
            Input::Instance().FeedWheel(steps);
            RunFrames();
        }
        RunFor(0.5);
    }
};

TEST_F(MapInputTest, ADragLiftsTheItemAndItsGroupLeansIn) {
    Play({"p...ppp", "p"});
    EXPECT_LT(DepthAt(0, 0), DepthAt(0, 1));

    Carry(PointOf(0, 1), PointOf(4, 0));
    EXPECT_LT(DepthAt(0, 1), DepthAt(0, 0));
    EXPECT_EQ(DataAt(0, 1).WorldPosInt(), At(4, 0));
    EXPECT_EQ(DataAt(4, 0).MergeState(), MergeState::TargetMerge);
    // MemoryPos is the resting place and WorldPos the present one, so the piece at (6, 0) must
    // have moved more than 0.01 towards the target while the drag hovers.
    const Vector3 target = DataAt(4, 0).MemoryPos();
    EXPECT_LT(Distance(DataAt(6, 0).WorldPos(), target), Distance(DataAt(6, 0).MemoryPos(), target) - 0.01f);

    MoveTo(PointOf(3, 3));
    RunFor(0.3);
    Release();
    RunFor(1);
    EXPECT_TRUE(ItemAt(3, 3));
    ExpectSettled();
}

TEST_F(MapInputTest, ABuildingIsHeldByTheCellThatWasPressed) {
    Play({"H"});
    // Pressed at its cell (1, 1) and dropped on (4, 3), the building keeps that offset, so its
    // origin lands on (3, 2).
    DragAndSettle(PointOf(1, 1), PointOf(4, 3));
    EXPECT_EQ(ItemAt(4, 3)->TilePos(), At(3, 2));
    ExpectSettled();
}

TEST_F(MapInputTest, WhateverEndsADragTheItemRestsOnACell) {
    Play({"p.pp"});
    const Weak<TileMapItemModel> item = ItemAt(0, 0);
    const Weak<OstrelTileMapEntityData> data = item->EntityData();
    const auto input = [] { return &Input::Instance(); };
    const struct {
        const char* what;
        Vec2PosInt over;
        std::function<void()> interrupt;
        std::function<void()> undo = [] {};
    } cases[] = {
        {"fog", {-2, 0}, [] {}},
        {"the path", {7, 1}, [] {}},
        {"outside the window",
         {0, 3},
         [&] {
             MoveTo({-50, 2000});
         }},
        {"focus lost", {0, 2}, [&] { input()->FeedFocusLoss(); }},
        {"a resize",
         {1, 3},
         [] {
             Screen::Instance().SetSize({1200, 700});
         }},
        {"it turns static", {2, 0}, [&] { data->SetIsStatic(true); }, [&] { data->SetIsStatic(false); }},
        {"it is blocked", {2, 0}, [&] { data->SetBlocked(true); }, [&] { data->SetBlocked(false); }},
        {"a pause", {2, 0}, [] { App().Time().SetScale(0); }, [] { App().Time().SetScale(1); }},
        {"a box", {3, 3}, [&] { TileMapItemViewModel::Instance()->OpenRemoveMsgBox(item); }},
    };
    // Each case starts where the last one left the item. Those aimed at (2, 0) hover over a pair
    // with which the item would make three, so the count of 3 below also proves that no merge went
    // through.
    for (const auto& [what, over, interrupt, undo] : cases) {
        SCOPED_TRACE(what);
        const Vec2PosInt from = item->TilePos() - At(0, 0);
        // Earlier cases may have moved the view, so it is centred again before screen points are
        // worked out.
        Map().mapCamera->Node().SetPosition(Map().EntityCellCenter(At(2, 2)));
        Carry(PointOf(from.x, from.y), PointOf(over.x, over.y));
        ASSERT_TRUE(data->BeDrag());
        interrupt();
        RunFor(0.3);
        Release();
        // The undo comes after the release, so the item is let go while the disturbance lasts, and
        // before the wait, so time runs again after the pause.
        undo();
        RunFor(1);
        EXPECT_EQ(BagManager::Instance().TileMapItemModels()->Count(), 3);
        EXPECT_TRUE(Map().GetPutable(item->TilePos()) && !Map().GetBeFog(item->TilePos()));
        ExpectSettled();
    }
}

TEST_F(MapInputTest, HastyDragsLoseAndDoubleNothing) {
    Play({"pppp.qq", "p.p.p.q", "H..ppp.", "..q..w."});
    const auto worth = [] {
        int sum = 0;
        for (const auto& [id, item] : *BagManager::Instance().TileMapItemModels()) {
            // The last character of the id is the level, worth 2 to that power: level 1 counts 2,
            // level 2 counts 4. Three of level 1 are worth 6 and become one worth 4, hence the
            // lower bound of two thirds. Other items count 0.
            sum += item->ItemID().starts_with("ZX_YingWu_L") ? 1 << (item->ItemID().back() - '0') : 0;
        }
        return sum;
    };
    // The fixed seed repeats the same drags in every run. Nothing waits for the board to settle
    // between them, so a new drag can begin while earlier pieces still move.
    Random random(3);
    for (int i = 0; i < 150; ++i) {
        const int before = worth();
        const Vector2 from = PointOf(random.Range(0, 7), random.Range(0, 4));
        const Vector2 to = PointOf(random.Range(0, 7), random.Range(0, 4));
        if (Map().GetOverritePutable(Map().CellPosInt(TileMapLayer::GroundBase, from))) {
            continue;
        }
        Drag(from, to, 3);
        EXPECT_GE(worth() * 3, before * 2) << "three make one of twice the worth";
        EXPECT_LE(worth(), before + 8);
    }
    RunFor(2);
    ExpectSettled();
}

TEST_F(MapInputTest, AFullBoardStillTakesAShoveAndAMerge) {
    List<std::string> rows = List<std::string>::Filled(7, "TTTTTTT");
    rows[0] = "qTppTTp";
    Play(rows);
    // The meadow has no empty cell, but lifting the piece frees (0, 0). The second drag brings a
    // third like piece to the pair at (2, 0) and (3, 0), so the level 2 found there is a merge
    // result.
    DragAndSettle(PointOf(0, 0), PointOf(3, 3));
    EXPECT_EQ(ItemAt(3, 3)->ItemID(), "ZX_YingWu_L2");
    ExpectSettled();
    DragAndSettle(PointOf(6, 0), PointOf(2, 0));
    EXPECT_EQ(ItemAt(2, 0)->ItemID(), "ZX_YingWu_L2");
    ExpectSettled();
}

TEST_F(MapInputTest, GroundFogAndObstaclesPanTheMap) {
    Play({"...B"});
    for (const Vec2PosInt cell : {Vec2PosInt(3, 3), Vec2PosInt(-1, 3), Vec2PosInt(3, 0)}) {
        const Vector2 before = CameraPlace();
        Carry(PointOf(cell.x, cell.y), PointOf(cell.x, cell.y) + Vector2(80, 0));
        DataAt(3, 0).SetIsStatic(false); // As when a keeper's work on it ends.
        Release();
        DataAt(3, 0).SetIsStatic(true);
        RunFor(1);
        // The camera moves against the pointer, so the ground appears to follow the finger.
        EXPECT_NEAR(CameraPlace().x, before.x - 0.7f, 0.11f) << "it rested, so it does not coast";
        ExpectSettled();
    }
    bool tapped = false;
    ItemAt(3, 0)->OstrelTileMapEntity()->OnPointerClickEvent.Add([&](PointerEvent*) { tapped = true; });
    Tap(PointOf(3, 0));
    EXPECT_TRUE(tapped);
    // The handler refers to a local flag, so it is removed once the tap has been checked.
    ItemAt(3, 0)->OstrelTileMapEntity()->OnPointerClickEvent.Clear();

    // Released without a rest, this drag lets the camera coast on, unlike those above.
    Drag(PointOf(3, 3), PointOf(3, 3) - Vector2(200, 0));
    const Vector2 atRelease = CameraPlace();
    RunFor(1);
    EXPECT_GT(CameraPlace().x, atRelease.x + 0.5f);
}

TEST_F(MapInputTest, AKeeperOrVisitorInFrontOfAnItemLeavesItsDragToTheItem) {
    Play({"K", ".p.p"});
    const Ref<TileMapItemModel> keeper = ItemAt(0, 0);
    ASSERT_EQ(keeper->Catgory(), TileMapItemCatgory::Human);
    // The item's middle lies on the upper half of a keeper standing on the cell in front of it.
    ASSERT_EQ(PointerDispatcher::Instance().ObjectAt(PointOf(1, 1))->FindInParents<OstrelTileMapEntity>(),
              keeper->OstrelTileMapEntity());

    keeper->SetShowInfo(false);
    Tap(PointOf(1, 1));
    EXPECT_TRUE(keeper->ShowInfo()) << "a tap is still the keeper's";
    keeper->SetShowInfo(false);

    const Ref<SceneObject> visitor =
        Spawn(R"({"extends": "Entity/Ostrel/Tourists/Tourist_Girl"})", Map().entityObjRoot.Get())->FindChild("Move");
    visitor->SetActive(true);
    // Depth is derived from the height of the feet, so standing 0.3 below the centre puts the
    // visitor in front of the item. The assertion below makes sure it really takes the pointer.
    const Vector3 feet = Map().EntityCellCenter(At(3, 1)) - Vector3(0, 0.3f, 0);
    visitor->SetPosition({feet.x, feet.y, feet.y * depthPerHeight});
    ASSERT_TRUE(PointerDispatcher::Instance().ObjectAt(PointOf(3, 1))->IsWithin(*visitor));

    const Weak<OstrelTileMapEntityData> keeperData = keeper->EntityData();
    const struct {
        const char* what;
        Vec2PosInt item, to;
        std::function<void()> setUp = [] {};
        std::function<void()> undo = [] {};
    } cases[] = {
        {"an idle keeper", {1, 1}, {2, 4}},
        {"a working keeper",
         {1, 1},
         {4, 4},
         [&] {
             // The first case carried the item away, so another is put behind the keeper.
             Put("ZX_YingWu_L1", At(1, 1));
             keeperData->SetIsStatic(true);
         },
         [&] { keeperData->SetIsStatic(false); }},
        {"a visitor", {3, 1}, {5, 3}},
    };
    for (const auto& [what, item, to, setUp, undo] : cases) {
        SCOPED_TRACE(what);
        setUp();
        const Vector2 before = CameraPlace();
        DragAndSettle(PointOf(item.x, item.y), PointOf(to.x, to.y));
        undo();
        const Ref<TileMapItemModel> moved = ItemAt(to.x, to.y);
        EXPECT_TRUE(moved && moved->ItemID() == "ZX_YingWu_L1");
        // An unmoved camera shows that the gesture was not taken for a pan.
        EXPECT_EQ(CameraPlace(), before);
        EXPECT_FALSE(keeper->ShowInfo());
    }
    EXPECT_EQ(keeper->TilePos(), At(0, 0)) << "the keeper stayed";

    // Where no item stands behind it, the keeper is picked up as ever.
    DragAndSettle(PointOf(0, 0), PointOf(1, 5));
    EXPECT_EQ(keeper->TilePos(), At(1, 5));
    ExpectSettled();
}

TEST_F(MapInputTest, TheCameraKeepsToItsRangeAndTheMap) {
    Play({"p"});
    const Weak<SceneObject> label = Spawn(R"({"TileMapUIAutoScale": {}})");
    // A label destroyed before the zoom must not disturb the scaling of the one that remains.
    Spawn(R"({"TileMapUIAutoScale": {}})")->DestroyNow();
    MoveTo(PointOf(3, 3));
    TurnWheel(1);
    EXPECT_NEAR(Map().mapCamera->Size(), Map().orthographicSizeMin, 0.01f);
    TurnWheel(-1);
    EXPECT_NEAR(Map().mapCamera->Size(), Map().orthographicSizeMax, 0.01f);
    // The scale is 5 divided by the camera size: 1 at size 5, and half that at size 10.
    EXPECT_FLOAT_EQ(label->LocalScale().x, 5 / Map().mapCamera->Size());
    EXPECT_FLOAT_EQ(Spawn(R"({"TileMapUIAutoScale": {}})")->LocalScale().x, 5 / Map().mapCamera->Size())
        << "one made after the zoom matches the others at once";

    Map().CameraMoveTo({1000, 1000, 0}, 0);
    Map().CameraMoveTo({0, 0, 0}, 0);
    RunFrames(2);
    EXPECT_THAT(Map().mapCamera->View().max, IsAbout(Map().mapBounds.max.x, Map().mapBounds.max.y));
    // A wider window widens the view, which must still end at the map's edge, with no frame run in
    // between.
    Screen::Instance().SetSize({1680, 720});
    EXPECT_NEAR(Map().mapCamera->View().max.x, Map().mapBounds.max.x, 0.01f);
}

TEST_F(MapInputTest, AnItemAtTheEdgeScrollsTheMap) {
    Play({"p"});
    Carry(PointOf(0, 0), {1100, 360});
    const Vector2 before = CameraPlace();
    RunFor(0.5);
    EXPECT_EQ(CameraPlace(), before);
    // At x = 1100 the held item left the map still; close to the window's edge it must scroll more
    // than 3 units in half a second.
    MoveTo({1279, 360});
    RunFor(0.5);
    EXPECT_GT(CameraPlace().x, before.x + 3);
    Release();
}

} // namespace
} // namespace ostrel
