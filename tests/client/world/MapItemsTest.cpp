/*
 * Plays out what happens to map items when the player drags, taps or claims, when the server
 * refuses, when clouds lift and when an enclosure changes. A test either lays a board from rows of
 * letters, where column x of row y becomes cell (x, y), or launches a whole game. Several tests
 * then edit the server's records directly; the client learns of such an edit through SyncInventory
 * or SyncState, so the edit comes before the sync and some running time before the checks. The
 * checks compare client models, scene nodes and toasts with those records.
 */
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/effects/IconSprite.h"
#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/tilemap/OstrelLockFog.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/TileMapBubbleItemModel.h"
#include "client/world/items/BoxTileMapItemModel.h"
#include "client/world/items/CollectFixTileMapItemModel.h"
#include "client/world/items/CollectTileMapItemModel.h"
#include "client/world/items/CropTileMapItemModel.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/FeedViewModel.h"
#include "client/zoo/HumanTaskViewModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "client/zoo/VirtualEntity.h"
#include "engine/animation/ParticleViews.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/binding/DataContext.h"
#include "server/link/ClientService.h"
#include "server/rules/LocalServerService.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

class MapItemsTest : public BoardTest {
protected:
    static IServerService& Server() { return *ClientService::Instance().ServerService(); }
    // Hands out the server's own table, not the client's models. Adding, removing or editing a
    // record here leaves the map as it was until an inventory sync carries the change across.
    static auto& ServerItems() { return DatabaseService::Instance().FindInventory()->TileMapItems(); }
    static GridInformationSimplify& Layers() { return *GridInformationSimplify::Instance(); }

    // An empty list gives an empty string, so a test can also assert that nothing was said. A
    // toast from an earlier step may still be listed; clear the list before expecting silence.
    static std::string LastToast() {
        const auto& toasts = ToastController::Instance()->ItemList()->Items();
        return toasts.IsEmpty() ? "" : toasts.Last()->ItemText();
    }
};

TEST_F(MapItemsTest, WhatTheServerRefusesGlidesBack) {
    Play({"pp.p"});
    // The row puts eggs at columns 0, 1 and 3. The goal (4, 3) is a free cell, while (1, 0) would
    // join the carried egg to the pair and make three. Both rounds start from column 3, which
    // works only because the first drop is undone.
    for (const Vector2 goal : {PointOf(4, 3), PointOf(1, 0)}) { // A move, then a merge.
        const int64_t id = ItemAt(3, 0)->InstanceID();
        Carry(PointOf(3, 0), goal);
        // The record is taken away while the egg is in the hand, so the release asks the server
        // about an id that it doesn't know. It goes back after the run, or the second round would
        // begin with an item that has no record.
        const Ref<TileMapItem> unknown = ServerItems().Take(id);
        Release();
        RunFor(1);
        ServerItems().Add(id, unknown);

        EXPECT_EQ(ItemAt(3, 0)->InstanceID(), id);
        ExpectSettled();
    }
}

TEST_F(MapItemsTest, ARecordWithoutItsDataCostsOnlyItself) {
    Play({"p"});
    int64_t id = 0;
    for (const char* itemID : {"NoSuchItem", "BX_Screen1_L1", "ZX_YingWu_L2"}) { // The box lacks its kind's record.
        const auto record = New<TileMapItem>();
        record->SetInstanceID(++id);
        record->SetItemID(itemID);
        // The id doubles as the column: records 1, 2 and 3 stand at (1, 0), (2, 0) and (3, 0),
        // beside the egg that the board put at column 0.
        record->SetTilePos(At(static_cast<int>(id), 0));
        ServerItems().Add(id, record);
    }
    LocalServerService::Instance().SyncInventory();
    // Exactly two errors are expected, in the order of the broken records. The third record comes
    // after both of them and still turns into an item, so a bad record doesn't stop the sync
    // halfway.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks a row"), HasSubstr("lacks a record")));
    EXPECT_EQ(ItemAt(3, 0)->ItemID(), "ZX_YingWu_L2");

    // The two records that never became items are removed and synced again before the final check
    // of the whole board.
    ServerItems().Remove(1);
    ServerItems().Remove(2);
    LocalServerService::Instance().SyncInventory();
    RunFor(1);
    ExpectSettled();
}

TEST_F(MapItemsTest, TheWildcardLightsTheLargestGroupUntilItIsPutDown) {
    Play({"pp.ppp", "", "..w"});
    // The wildcard is only held, not released, when the shine is read. Columns 0 and 1 form a
    // group of two and columns 3 to 5 a group of three, so the glow belongs to the larger one,
    // even at its far end.
    Carry(PointOf(2, 2), PointOf(3, 3));
    EXPECT_FALSE(DataAt(0, 0).SuperEntityShine());
    EXPECT_TRUE(DataAt(3, 0).SuperEntityShine() && DataAt(5, 0).SuperEntityShine());
    Release();
    RunFor(1);
    ExpectSettled();
}

TEST_F(MapItemsTest, AnAnimalOnShowLeavesItsCellItsNeighboursAndItsShadow) {
    Play({"p"});
    Put("ZX_YingWu_L4", At(2, 0));
    // Two equal animals side by side are needed here: when the one at column 3 leaves for the
    // enclosure, its neighbour at column 2 must lose its link as well.
    Put("ZX_YingWu_L4", At(3, 0));
    const Ref<TileMapItemModel> animal = ItemAt(3, 0);
    const Ref<TileMapItem> record = ServerItems().At(animal->InstanceID());
    // The move is written on both sides, as the animal's display data in the inventory and as the
    // occupant of block one in the zone's state. That is why both syncs follow; one alone would
    // carry half of the move.
    record->SetDisplayData({"Zone_1", 1});
    const Ref<DisplayZoneItem> zone = DatabaseService::Instance().FindState()->DisplayZoneItems().At("Zone_1");
    zone->SetExpandLevel(1);
    zone->SetBlockOneEntity(animal->InstanceID());
    LocalServerService::Instance().SyncInventory();
    LocalServerService::Instance().SyncState();
    RunFor(1);

    // The position must differ from the zero vector first, because the two equalities below would
    // also hold if all three positions had been left at zero.
    EXPECT_NE(animal->DisplayPos(), Vector3());
    EXPECT_EQ(animal->EntityData()->MemoryPos(), animal->DisplayPos());
    EXPECT_EQ(animal->RootTransform()->Position(), animal->DisplayPos());
    EXPECT_FALSE(DataAt(2, 0).LinkSame());
    EXPECT_FALSE(animal->OstrelTileMapEntity()->Node().FindChild("Shadow")->Active()); // The ground is its shadow.
    ExpectSettled();
}

TEST_F(MapItemsTest, ADropThatMergesNothingForAReasonOutOfSightSaysWhy) {
    // The third egg touches the target only at a corner, which looks as close on the map; cloud lies left of column 0.
    Play({"p..p", ".p..", "...p", "q..."});
    // The target at (1, 1) has its like at (0, 0), which touches it only diagonally. Together with
    // the carried egg that looks like three, yet only two would be joined by sides, so nothing
    // merges and the toast gives the reason.
    Carry(PointOf(3, 0), PointOf(1, 1));
    Release();
    RunFor(1);
    EXPECT_THAT(LastToast(), HasSubstr("share a side"));
    EXPECT_EQ(ItemAt(0, 0)->ItemID(), "ZX_YingWu_L1");

    // Without this the toast of the first drop could still be the last one, and the check for
    // silence below would read it.
    ToastController::Instance()->ItemList()->Clear();
    DragAndSettle(PointOf(3, 2), PointOf(3, 0)); // Nothing like it at a corner: a plain change of places.
    EXPECT_EQ(LastToast(), "");
    DragAndSettle(PointOf(0, 3), PointOf(-1, 3));
    EXPECT_THAT(LastToast(), HasSubstr("under the clouds"));
    EXPECT_EQ(ItemAt(0, 3)->ItemID(), "ZX_YingWu_L2");
    ExpectSettled();
}

TEST_F(MapItemsTest, AnAnimalMovedInIsNoLongerOfferedByTheOtherEmptyPlaces) {
    Play({"p"});
    Put("ZX_YingWu_L4", At(2, 0));
    Put("ZX_YingWu_L5", At(3, 0));
    const Ref<DisplayZoneItem> zone = DatabaseService::Instance().FindState()->DisplayZoneItems().At("Zone_1");
    // Two places are opened, so that one can be filled while the other still has something to
    // offer.
    zone->SetExpandLevel(2);
    LocalServerService::Instance().SyncState();
    RunFor(1);
    const Ref<DisplayZoneItemModel> aviary = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    // What the second place's shade shows.
    const auto offered = [&] {
        // The view is looked up again at each call by the model that it is bound to, block 2, and
        // its shade's sprite is read afresh. The same lambda therefore serves before and after the
        // move.
        const Ref<VirtualEntity> place =
            Map().displayZoneRoot->FindAllInChildren<VirtualEntity>().FirstWhere([&](const Ref<VirtualEntity>& view) {
                return view->Node().Find<DataContext>()->Source() == aviary->Block(2);
            });
        return place->Node().FindChild("Shade")->Find<SpriteRenderer>()->Sprite()->Name();
    };
    ASSERT_EQ(offered(), IconSprite("ZX_YingWu_L5")->Name());

    const Ref<TileMapItemModel> finest = ItemAt(3, 0);
    // The level 5 animal goes into block one, on the animal's record and on the zone's. Block two
    // offered that same animal a moment ago and now has to fall back to the level 4 one, the best
    // that is left.
    ServerItems().At(finest->InstanceID())->SetDisplayData({"Zone_1", 1});
    zone->SetBlockOneEntity(finest->InstanceID());
    LocalServerService::Instance().SyncInventory();
    LocalServerService::Instance().SyncState();
    RunFor(1);

    EXPECT_EQ(aviary->Block(1)->CurTileMapItemModel(), finest);
    EXPECT_EQ(offered(), IconSprite("ZX_YingWu_L4")->Name());
    ExpectSettled();
}

TEST_F(MapItemsTest, ACropThatIsLetGoIsPutDownButAnswersNothing) {
    Play({"p"});
    Put("SC_XiangJiao_L4_A1", At(2, 0));
    using Result = OstrelTileMapEntity::Result;
    // The egg on the same board shows that a drag with a null argument can give an answer, so the
    // None that the crop returns next comes from its kind and not from the argument.
    EXPECT_NE(ItemAt(0, 0)->OstrelTileMapEntity()->OnTutorialDrag(nullptr), Result::None);
    EXPECT_EQ(ItemAt(2, 0)->OstrelTileMapEntity()->OnTutorialDrag(nullptr), Result::None);
    RunFor(1);
    EXPECT_EQ(ItemAt(2, 0)->ItemID(), "SC_XiangJiao_L4_A1");
    ExpectSettled();
}

TEST_F(MapItemsTest, ASaplingThatTheGroveNoLongerNeedsFliesHome) {
    Play({"."});
    Put("CJ_Grove", At(2, 2));
    const int64_t grove = ItemAt(2, 2)->InstanceID();
    const auto building = DatabaseService::Instance().FindInventory()->LandscapeBuildTileMapItems().At(grove);
    // The count starts at 3 and ends at 4, so the grove lacks a single sapling while two are sent.
    // The second finds it whole and has to end up in the bag instead of raising the count to 5 or
    // vanishing.
    building->SetCombineCount(3);
    LocalServerService::Instance().SyncInventory();
    Put("CJ_Sapling", At(5, 5));
    Put("CJ_Sapling", At(6, 5));

    // Both set off before either lands, and so before the grove is seen to be whole.
    Tap(PointOf(5, 5));
    Tap(PointOf(6, 5));
    RunFor(2);
    EXPECT_EQ(building->CombineCount(), 4);
    EXPECT_EQ(BagManager::Instance().NormalTileMapItemModels()->Count(), 1) << "one sapling is left over";
    ExpectSettled();
}

TEST_F(MapItemsTest, AClaimThatPaysNothingLeavesTheItemOpenToTheNext) {
    Play({"B"});
    const auto shrub = Cast<CollectTileMapItemModel>(ItemAt(0, 0));
    ASSERT_TRUE(shrub);
    const auto inventory = DatabaseService::Instance().FindInventory();
    const auto reward = New<PoolReawrd>();
    reward->SetInstanceID(77);
    reward->SetRewardType(ItemType::TileMapItem);
    reward->SetReawardID("ZX_YingWu_L1");
    reward->SetAmount(2);
    inventory->PoolReawrds().Add(77, reward);
    const auto record = inventory->CollectTileMapItems().At(shrub->InstanceID());
    record->SetNextCollectDone(TimeUtility::Now());
    // The pool names the reward by its id, here the 77 under which it was added above. The collect
    // time is set to now so that the claim is already due.
    record->SetRewardsPool("77");
    LocalServerService::Instance().SyncInventory();
    // The loop walks a copy, because each Put takes a cell out of the set of free cells that it
    // reads from. Column 1 of row 0 is spared, which leaves one free cell for a reward of two.
    for (const Vec2PosInt cell : List(TileMapItemViewModel::Instance()->OverritePutable())) {
        if (cell != At(1, 0)) {
            Put("ZX_YingWu_L8", cell);
        }
    }
    ASSERT_EQ(TileMapItemViewModel::Instance()->OverritePutableSum(), 1);

    // Two finds want two cells; with one free the server pays nothing, and no record changes.
    const auto refusals = [] {
        return ToastController::Instance()
            ->ItemList()
            ->Items()
            .Where([](const auto& toast) { return Contains(toast->ItemText(), "no room"); })
            .Count();
    };
    shrub->GetCollectDoneRewardsCommand();
    // The frames between the calls let the first refusal come back. If the shrub stayed marked as
    // being claimed after it, the second call would do nothing and the count would stop at one.
    RunFrames(10);
    shrub->GetCollectDoneRewardsCommand();
    EXPECT_EQ(refusals(), 2);
    RunFor(2);
    EXPECT_EQ(record->RewardsPool(), "77");
    ExpectSettled();
}

TEST_F(MapItemsTest, EachKindsClaimShowsOnlyWhatItShows) {
    Play({"B.H.."});
    Put("SC_XiangJiao_L4_A1", At(4, 0));
    const auto inventory = DatabaseService::Instance().FindInventory();
    const auto reward = [&](int64_t id, ItemType type, const char* itemID) {
        const auto record = New<PoolReawrd>();
        record->SetInstanceID(id);
        record->SetRewardType(type);
        record->SetReawardID(itemID);
        record->SetAmount(3);
        inventory->PoolReawrds().Add(id, record);
    };
    const auto shrub = inventory->CollectTileMapItems().At(ItemAt(0, 0)->InstanceID());
    const auto hatchery = inventory->CollectFixTileMapItems().At(ItemAt(2, 0)->InstanceID());
    const auto crop = inventory->CropTileMapItems().At(ItemAt(4, 0)->InstanceID());
    // Each owner gets a pair of rewards, one item and one amount of ecology. Owner 0 has ids 1 and
    // 2, owner 1 has 11 and 12, owner 2 has 21 and 22, and the pools below join each pair with an
    // underscore.
    for (const int64_t owner : {0, 1, 2}) {
        reward(10 * owner + 1, ItemType::TileMapItem, "ZX_YingWu_L1");
        reward(10 * owner + 2, ItemType::SpecialItem, "Ecology");
    }
    shrub->SetNextCollectDone(TimeUtility::Now());
    shrub->SetRewardsPool("1_2");
    hatchery->SetNextCollectDone(TimeUtility::Now());
    hatchery->SetRewardsPool("11_12");
    crop->SetNextReap(TimeUtility::Now());
    crop->SetRewardsPool("21_22");
    LocalServerService::Instance().SyncInventory();
    RunFrames(2);

    int ecologyFlights = 0;
    // Adds one for each arrival whose target is Exp and zero for the rest. The counter is set back
    // before each claim, so a case sees only its own flights.
    UIItemFlyManager::Instance()->ItemReachTarget.Add([&](UIItemFlyManager::TargetType target, double) {
        ecologyFlights += target == UIItemFlyManager::TargetType::Exp;
    });
    const auto thrown = [] {
        return Scene::Instance()
            .FindAll<ParticleRenderer>()
            .Where([](const auto& particles) { return particles->Node().Name().starts_with("ThrowEntityParticle"); })
            .Count();
    };
    // The shrub shows all of a claim; the hatchery throws no particle, and the crop flies no ecology.
    const struct {
        std::function<void()> claim;
        bool particle, ecology;
    } cases[] = {
        {[] { Cast<CollectTileMapItemModel>(ItemAt(0, 0))->GetCollectDoneRewardsCommand(); }, true, true},
        {[] { Cast<CollectFixTileMapItemModel>(ItemAt(2, 0))->GetCollectDoneRewardsCommand(); }, false, true},
        {[] { Cast<CropTileMapItemModel>(ItemAt(4, 0))->ReapCommand(); }, true, false},
    };
    for (const auto& each : cases) {
        ecologyFlights = 0;
        // Particles of an earlier claim may still be in the scene, so the case compares the count
        // with the one taken just before its own claim.
        const int particlesBefore = thrown();
        each.claim();
        // Particles are looked for after a single frame, while they must still exist, but ecology
        // is counted after three seconds, because the event fires on arrival and not at the start
        // of the flight.
        RunFrames(1);
        EXPECT_EQ(thrown() > particlesBefore, each.particle);
        RunFor(3);
        EXPECT_EQ(ecologyFlights > 0, each.ecology);
    }
    ExpectSettled();
}

TEST_F(MapItemsTest, OnAFullMapABoxStaysShutAndABubbleKeepsTheRest) {
    Play({"..T"});
    Put("BX_Screen1_L1", At(0, 0));
    // Iterates over a copy of the free cells, as Put changes the original. Afterwards (1, 0) is
    // the only one of them left empty.
    for (const Vec2PosInt cell : List(TileMapItemViewModel::Instance()->OverritePutable())) {
        if (cell != At(1, 0)) {
            Put("ZX_YingWu_L8", cell);
        }
    }

    const auto request = New<RequestBubbleMessage>();
    request->FixedPos = true;
    request->Pos = At(3, 3);
    // Two items for one free cell: the tap lets the first out at (1, 0), and the bubble stays with
    // the second as its icon. That also fills the last cell, which the box below depends on.
    request->IDs = {"ZX_YingWu_L1", "ZX_YingWu_L2"};
    Server().SetTileMapBubble(request);
    RunFrames(2);
    Tap(PointOf(3, 3));
    RunFor(1);
    const Ref<TileMapBubbleItemModel> bubble = BagManager::Instance().TileMapBubbleItemModels()->At(0);
    EXPECT_EQ(ItemAt(1, 0)->ItemID(), "ZX_YingWu_L1");
    EXPECT_EQ(bubble->ShowIcon(), "ZX_YingWu_L2");

    Cast<BoxTileMapItemModel>(ItemAt(0, 0))->OpenCommand();
    RunFor(1);
    EXPECT_THAT(LastToast(), HasSubstr("no room"));
    // A refused box must still be there with its contents unspent, so its id is read at the cell
    // where it was put.
    EXPECT_EQ(ItemAt(0, 0)->ItemID(), "BX_Screen1_L1");
    ExpectSettled();
}

TEST_F(MapItemsTest, ABoxAvoidsACellThatIsTakenWhileItOpens) {
    Play({"...T"});
    Put("BX_Screen1_L1", At(0, 0));
    Cast<BoxTileMapItemModel>(ItemAt(0, 0))->OpenCommand();
    // Both cells are filled after the opening has begun and lie right beside the box. A place
    // chosen for the contents at the start would by now be occupied, so the choice has to hold up
    // against later changes.
    Put("ZX_YingWu_L8", At(0, 1));
    Put("ZX_YingWu_L8", At(1, 0));
    RunFor(3);
    EXPECT_TRUE(BagManager::Instance().BoxTileMapItemModels()->IsEmpty());
    ExpectSettled();
}

TEST_F(MapItemsTest, LiftedFogSparesOtherAreasAndObstaclesHoldTheGroundBehindThem) {
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    const auto& areas = GameStateManager::Instance().LockFogItemModels()->Items();
    // The fog marks for walkers lie on the path grid, so each item cell of the area is converted
    // first. The result is true only if every cell is marked; one open cell makes it false.
    const auto walkersAreKeptOut = [](const LockFogItemModel& area) {
        return area.Blocks().All([](Vec2PosInt cell) {
            return Layers().Has(Map().EntityPosIntToPathPosInt(cell), InformationType::FogPathNotOverrite);
        });
    };
    // Gives one flag for each area cell that holds an item, telling whether its node has a scale
    // other than zero. Cells without an item add nothing, so the list may be shorter than the
    // area.
    const auto shownUnder = [](const LockFogItemModel& area) {
        List<bool> shown;
        for (const Vec2PosInt cell : area.Blocks()) {
            if (const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(cell)) {
                shown.Add(item->OstrelTileMapEntity()->Node().Scale() != Vector2(0, 0));
            }
        }
        return shown;
    };
    // Each(false) also passes on an empty list. This makes sure that the first area has items to
    // hide before the check is allowed to mean anything.
    ASSERT_FALSE(shownUnder(*areas[0]).IsEmpty());
    EXPECT_THAT(shownUnder(*areas[0]), testing::Each(false)) << "nothing shows through a cloud";

    Server().UnlockTileMap(areas[0]->ItemID());
    RunFor(1);
    EXPECT_FALSE(walkersAreKeptOut(*areas[0]));
    EXPECT_TRUE(walkersAreKeptOut(*areas[1]));
    EXPECT_THAT(shownUnder(*areas[0]), testing::Each(true));
    EXPECT_THAT(shownUnder(*areas[1]), testing::Each(false));

    // Ground can be closed for two reasons, its own cloud and the obstacles around it. Lifting the
    // cloud over this cell removes the first, so that GetBlocked afterwards tells of the second
    // alone.
    const Vec2PosInt walledIn = Layers().GetAllBlockedPutNotOverrite().First();
    Server().UnlockTileMap(Layers().GetPositionProperty(walledIn, InformationType::FogPutNotOverrite)->itemID);
    RunFor(1);
    EXPECT_TRUE(Map().GetBlocked(walledIn));

    // Takes away only the obstacles that stand in the open. Those under clouds stay, which is why
    // this cell comes free while other ground is still walled in at the end.
    ServerItems().RemoveWhere([](int64_t id, const auto&) {
        const Ref<TileMapItemModel> model = BagManager::Instance().GetTileMapItemModel(id);
        return model->Obstacle() && !model->BeFog();
    });
    LocalServerService::Instance().SyncInventory();
    RunFor(1);
    EXPECT_FALSE(Map().GetBlocked(walledIn));
    EXPECT_FALSE(Layers().Has(Map().EntityPosIntToPathPosInt(walledIn), InformationType::BlockedPathNotOverrite));
    EXPECT_FALSE(Layers().GetAllBlockedPutNotOverrite().IsEmpty()) << "other ground is still walled in";
    ExpectSettled();
}

TEST_F(MapItemsTest, GroundUnderACloudWaitsForThatCloudWhateverLiftsBeside) {
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    // Gives the id of the cloud over a cell, or an empty string where there is none, so that open
    // ground can be compared like any other.
    const auto fogOf = [](Vec2PosInt cell) {
        const auto mark = Layers().GetPositionProperty(cell, InformationType::FogPutNotOverrite);
        return mark ? mark->itemID : std::string();
    };
    // Walled-in ground at the edge of one cloud, touching the next one.
    const List<Vec2PosInt> walledIn = Layers().GetAllBlockedPutNotOverrite();
    Vec2PosInt edge;
    std::string neighbour;
    for (const Vec2PosInt cell : walledIn) {
        for (const Vec2PosInt side : Vec2PosIntEx::Around4PosInt(cell)) {
            // A match needs a cloud on the neighbouring cell that differs from the cell's own; an
            // open neighbour doesn't count. The loop doesn't stop at a match, so the last one
            // wins, and edge and neighbour are always set as a pair.
            if (!fogOf(side).empty() && fogOf(side) != fogOf(cell)) {
                edge = cell;
                neighbour = fogOf(side);
            }
        }
    }
    ASSERT_FALSE(neighbour.empty());
    const std::string own = fogOf(edge);
    // Covers all walled-in ground with the same cloud as the edge cell, not just that cell. All of
    // it must stay blocked when the neighbour lifts, and all of it must open when its own cloud
    // does.
    const List<Vec2PosInt> behindEdge = walledIn.Where([&](Vec2PosInt cell) { return fogOf(cell) == own; });

    Server().UnlockTileMap(neighbour);
    RunFor(1);
    EXPECT_TRUE(behindEdge.All([](Vec2PosInt cell) { return Map().GetBlocked(cell); }));

    // Now the open meadow beside it is all that walled it in on that side.
    Server().UnlockTileMap(own);
    RunFor(1);
    EXPECT_TRUE(behindEdge.All([](Vec2PosInt cell) { return !Map().GetBlocked(cell); }));
    ExpectSettled();
}

TEST_F(MapItemsTest, AnEnclosureThatIsReleasedLeavesNothingBehind) {
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    const Ref<DisplayZoneItemModel> aviary = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    // Holds the enclosure and its four blocks, the five models that views, lists and queues are
    // searched for. The references and the tiles are gathered before the release, so the checks
    // after it don't have to ask the enclosure for them.
    List<Ref<Object>> models{aviary};
    List<Vec2PosInt> cells;
    for (const int number : {1, 2, 3, 4}) {
        models.Add(aviary->Block(number));
        cells.AddRange(aviary->Block(number)->Tiles());
    }
    const auto shownBy = [&](const Ref<VirtualEntity>& view) {
        return models.Contains(view->Node().Find<DataContext>()->Source());
    };
    // The views are kept in a list of their own. After the release they can no longer be found by
    // their source, yet the test still has to see that they dropped it along with their click
    // handlers.
    const auto views = TileMapGridRoot::Instance()->displayZoneRoot->FindAllInChildren<VirtualEntity>().Where(shownBy);
    ASSERT_EQ(views.Count(), 5) << "the ground and the four placeholders";
    const auto listed = [&] {
        return FeedViewModel::Instance()->DisplayZoneBlockItemModels()->Items().Where(
            [&](const Ref<DisplayZoneBlockItemModel>& block) { return models.Contains(block); });
    };
    ASSERT_EQ(listed().Count(), 4);
    // Work that waits for a keeper: the repair, a block's cooking and its serving.
    const Ref<HumanTaskViewModel> allocator = HumanTaskViewModel::Instance();
    // The queues are filled by hand, each with a different model, so that the release has
    // something to clear in all three of them.
    allocator->FixDisplayZoneQueue.Add(aviary);
    allocator->FeedOrderDoingQueue.Add(aviary->Block(1));
    allocator->FeedQueue.Add(aviary->Block(2));
    const auto keepers = BagManager::Instance().HumanTileMapItemModels()->Items();
    const auto onTheWay = [&] {
        return keepers.Any([&](const Ref<HumanTileMapItemModel>& keeper) {
            const std::optional<HumanTask> task = allocator->HuamnHaveTask(keeper->InstanceID());
            return task && task->taskItemID == "Zone_1";
        });
    };
    // Hands out waiting work, so that a keeper already carries a task for Zone_1 when the
    // enclosure goes. Clearing the queues alone would leave that keeper on his way to it.
    allocator->AutoAllotHumanTask();
    ASSERT_TRUE(onTheWay());

    aviary->Release();
    EXPECT_FALSE(cells.Any([](Vec2PosInt cell) { return Layers().Has(cell, InformationType::DisplayZone); }));
    EXPECT_FALSE(views.Any(shownBy));
    EXPECT_TRUE(views.All([](const Ref<VirtualEntity>& view) { return view->OnPointerClickEvent.IsEmpty(); }));
    EXPECT_TRUE(listed().IsEmpty());
    EXPECT_TRUE(allocator->FixDisplayZoneQueue.IsEmpty());
    EXPECT_TRUE(allocator->FeedOrderDoingQueue.IsEmpty());
    EXPECT_TRUE(allocator->FeedQueue.IsEmpty());
    EXPECT_FALSE(onTheWay());
}

TEST_F(MapItemsTest, AnEnclosureDrawsNoBlockThatACloudCovers) {
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    const Ref<DisplayZoneItemModel> aviary = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    // The block's view in the zone's look, which is the ground's only child that has blocks.
    const auto drawn = [&](int number) {
        const std::string name = "Block" + std::to_string(number);
        const List<Ref<SceneObject>>& parts = aviary->Ground()->Node().Children();
        const Ref<SceneObject> look =
            parts.FirstWhere([&](const Ref<SceneObject>& part) { return part->FindChild(name); });
        return look->FindChild(name)->LocalScale() != Vector2(0, 0);
    };
    const List<int> numbers{1, 2, 3, 4};
    const List<int> fogged = numbers.Where([&](int number) { return aviary->Block(number)->BeFog(); });
    // Both kinds are needed: with no fogged block, or with nothing but fogged ones, the loop below
    // would test only one side of the rule.
    ASSERT_FALSE(fogged.IsEmpty());
    ASSERT_LT(fogged.Count(), numbers.Count());
    for (const int number : numbers) {
        EXPECT_EQ(drawn(number), !fogged.Contains(number)) << "block " << number;
    }

    // Only the cloud over the first fogged block is lifted, yet all blocks in the list must then
    // be free and drawn, so on this map they have to lie under the same one.
    const Vec2PosInt under = aviary->Block(fogged.First())->Tiles().First();
    Server().UnlockTileMap(Layers().GetPositionProperty(under, InformationType::FogPutNotOverrite)->itemID);
    RunFor(1);
    for (const int number : fogged) {
        EXPECT_FALSE(aviary->Block(number)->BeFog());
        EXPECT_TRUE(drawn(number)) << "block " << number;
    }
    ExpectSettled();
}

TEST_F(MapItemsTest, AnEnclosuresOpenBlocksStandBeforeTheCloudOverTheRestAndBehindWhatWalksThere) {
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    const Ref<DisplayZoneItemModel> aviary = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    ASSERT_FALSE(aviary->Block(1)->BeFog());
    ASSERT_TRUE(aviary->Block(3)->BeFog());
    const Ref<LockFogItemModel> fog = GameStateManager::Instance().LockFogItemModels()->Items().FirstWhere(
        [](const Ref<LockFogItemModel>& each) { return each->ItemID() == "Fog_6"; });
    const float cloud = fog->OstrelLockFog()->Node().FindChild("Clouds")->Position().z;
    // A smaller z is nearer to the viewer. The loop keeps the largest z among the items outside
    // the fog, which is the one furthest back, so whatever has a larger z still lies behind all of
    // them. The start value is low enough for any item to replace it.
    float nearest = -1e9f;
    for (const auto& [id, item] : *BagManager::Instance().TileMapItemModels()) {
        if (const Ref<OstrelTileMapEntity> entity = item->BeFog() ? nullptr : item->OstrelTileMapEntity()) {
            nearest = std::max(nearest, entity->Node().Position().z);
        }
    }

    // The fence posts and props of the open blocks rise from their back edges into the picture of the cloud behind
    // them, and the ghosts of the animals that may move in stand among them.
    List<Ref<Renderer>> looks;
    for (const Ref<SceneObject>& part : TileMapGridRoot::Instance()->displayZoneRoot->Children()) {
        if (const Ref<SceneObject> shade = part->Find<VirtualEntity>() ? part->FindChild("Shade") : nullptr) {
            looks.Add(shade->Find<Renderer>());
        }
        for (const Ref<SceneObject>& look : part->Children()) {
            if (look->FindChild("Block1")) {
                looks.AddRange(look->FindAllInChildren<Renderer>(Inactive::Include));
            }
        }
    }
    // Guards the loop below, which would pass without a single check if the search by node names
    // came up empty.
    ASSERT_GT(looks.Count(), 8);
    for (const Ref<Renderer>& look : looks) {
        const float depth = look->Node().Position().z;
        EXPECT_LT(depth, cloud) << look->Node().Name() << " lies before the cloud";
        EXPECT_GT(depth, nearest) << look->Node().Name() << " lies behind the keepers and the animals";
    }
}

TEST_F(MapItemsTest, AfterEveryLessonNoPointingHandIsLeftOnTheMap) {
    ProvideNewPlayer(R"({"player": {"HeartState": {"Amount": 79, "Capacity": 79}},
        "state": {"TutorialFlag": 8388607}, "version": {"saveVersion": "1.0.5"}})");
    ASSERT_TRUE(LaunchGame());
    RunFor(1);
    // A renderer may carry no sprite, so that is tested before the name is read.
    const auto isHand = [](const Ref<SpriteRenderer>& picture) {
        return picture->Sprite() && picture->Sprite()->Name() == "PointingHand";
    };
    EXPECT_FALSE(Scene::Instance().Root().FindAllInChildren<SpriteRenderer>().Any(isHand));
}

} // namespace
} // namespace ostrel
