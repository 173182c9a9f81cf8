/*
 * Checks the board's decisions on drops, merges and searches for room by calling the rule
 * functions directly, with little simulated input. Board tests first lay out rows of letters with
 * Play, x running along a string and y down the list, and then name cells through At and DataAt.
 * Ground marks and settings are written to shared objects and steer the calls that follow, so the
 * order of statements matters. The layer test works on a store of its own instead.
 */
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

using namespace TileMapEntityControllerEx;
using Result = TileMapEntityInteractionResult;

class BoardRulesTest : public BoardTest {
protected:
    // Returns a reference to the loaded settings, so a write changes what later rule calls answer.
    static CustomProjectSettingConfig& Settings() {
        return *Resources::Instance().Load<CustomProjectSettingConfig>("CustomProjectSettingConfig");
    }
};

TEST_F(BoardRulesTest, TheDropRuleGoesByGroundThenOccupant) {
    Play({"ppqTTww", "vBs....", "K......", "H...q..", "....p.."});
    GridInformationSimplify::Instance()->SetPositionProperty(At(6, 6), InformationType::BlockedPutNotOverrite);
    GridInformationSimplify::Instance()->SetPositionProperty(At(6, 5), InformationType::DisplayZone, -1, "Zone_1", 3);
    // H covers 2 by 2 cells from (0, 3). So (1, 4) is part of it, at (3, 3) it would lie on the
    // items at (4, 3) and (4, 4), and at (6, 2) it would reach x = 7, off the meadow. The dragged
    // piece is not its own occupant: moving H to (1, 3) gives 0.
    const struct {
        const char* what;
        Vec2PosInt from, to;
        Result result;
        int occupants = 0;
    } cases[] = {
        {"a free cell", {0, 0}, {3, 2}, Result::Put},
        {"its own cell", {0, 0}, {0, 0}, Result::Put},
        {"its like", {0, 0}, {1, 0}, Result::TryMerge, 1},
        {"another item", {0, 0}, {2, 0}, Result::ShovePut, 1},
        {"its like at the last level", {3, 0}, {4, 0}, Result::ShovePut, 1},
        {"fog", {0, 0}, {-1, 0}, Result::Return},
        {"blocked ground", {0, 0}, {6, 6}, Result::Return},
        {"the path", {0, 0}, {7, 0}, Result::Return},
        {"an enclosure", {0, 0}, {6, 5}, Result::Display},
        {"an obstacle", {0, 0}, {1, 1}, Result::Return, 1},
        {"a building", {0, 0}, {1, 4}, Result::Return, 1},
        {"a wildcard on anything", {5, 0}, {3, 0}, Result::TryMerge, 1},
        {"a wildcard on a wildcard", {5, 0}, {6, 0}, Result::ShovePut, 1},
        {"a wildcard on its own piece", {5, 0}, {0, 1}, Result::ShovePut, 1},
        {"an item on a wildcard", {0, 0}, {5, 0}, Result::ShovePut, 1},
        {"a building over itself", {0, 3}, {1, 3}, Result::Put},
        {"a building on two items", {0, 3}, {3, 3}, Result::ShovePut, 2},
        {"a building half off the meadow", {0, 3}, {6, 2}, Result::Return},
        {"a building on an enclosure and blocked ground", {0, 3}, {5, 5}, Result::Return},
        {"a keeper on a bramble", {0, 2}, {1, 1}, Result::AllotCollect1Task, 1},
        {"a keeper on a sleepy bird", {0, 2}, {2, 1}, Result::AllotMaintainTask, 1},
        {"a keeper on no work", {0, 2}, {0, 0}, Result::ShovePut, 1},
    };
    for (const auto& [what, from, to, result, occupants] : cases) {
        const DropInteraction drop = TryInteractionEx(DataAt(from.x, from.y), At(to.x, to.y));
        EXPECT_EQ(EnumName(drop.result), EnumName(result)) << what;
        EXPECT_EQ(drop.fillItems.Count(), occupants) << what;
        EXPECT_EQ(drop.block, result == Result::Display ? 3 : -1) << what;
    }

    DataAt(0, 2).SetWorldPos(Map().EntityCellCenter(At(7, 0)));
    EXPECT_EQ(TryInteractionEx(DataAt(0, 2), At(7, 0)).result, Result::TouristAreaPut);

    // These settings replace two fallback answers: fog changes from Return to PutNearestEmpty, an
    // unlike item from ShovePut to Exchange. The obstacle keeps its Return.
    Settings().onInteractionPutableNot = OnInteractionPutableNot::PutNearestEmpty;
    Settings().onInteractionMergeFail = OnInteractionMergeFail::Exchange;
    EXPECT_EQ(TryInteractionEx(DataAt(0, 0), At(-1, 0)).result, Result::PutNearestEmpty);
    EXPECT_EQ(TryInteractionEx(DataAt(0, 0), At(2, 0)).result, Result::Exchange);
    EXPECT_EQ(TryInteractionEx(DataAt(0, 0), At(1, 1)).result, Result::Return);
}

TEST_F(BoardRulesTest, AGroupYieldsByItsSizeAndLeavesTheWildcardOver) {
    Play({"ppppppp", "ppppppp", "p......", ".....pw", "qqq...."});
    // Three pieces give one result and five give two. Eight is not treated as 5 + 3, which would
    // give three: it gives two and leaves 2. The larger rows match a ten worth 4 plus the row for
    // the rest: 14 is 4 + 1 with 1 left, 16 is 4 + 2 with none.
    const struct {
        int size, results, leftOver;
    } cases[] = {{2, 0, 2}, {3, 1, 0}, {4, 1, 1},  {5, 2, 0},  {6, 2, 0}, {7, 2, 1},
                 {8, 2, 2}, {9, 3, 0}, {10, 4, 0}, {14, 5, 1}, {16, 6, 0}};
    for (const auto [size, results, leftOver] : cases) {
        // The predicate caps the group by saying yes size times and no from then on, so one board
        // of sixteen like pieces serves every row. The lambda lowers room by reference, so it must
        // start afresh each round.
        int room = size;
        const MergeOutcome outcome = MergeResult(
            DataAt(5, 3), DataAt(0, 0), [&](int64_t) { return room-- > 0; }, false);
        EXPECT_EQ(outcome.results, results) << size;
        EXPECT_EQ(outcome.remain.Count(), leftOver) << size;
        EXPECT_EQ(outcome.consume.Count(), size - leftOver) << size;
    }
    // Three of a kind and the wildcard make four: one result, one left over, and the piece given
    // back must be the wildcard.
    EXPECT_THAT(MergeResult(DataAt(6, 3), DataAt(1, 4), nullptr, false).remain, ElementsAre(DataAt(6, 3).InstanceID()));
}

TEST_F(BoardRulesTest, AMergeStopsAtWhatCannotMoveButALinkedGroupDoesNot) {
    Play({"ppppp.p", ".......", "pp..q.."});
    // The merge now stops at (1, 0), and with the dragged piece that makes 3. LinkSameCount walks
    // on through the blocked cell and counts the whole row of 5, whose middle is the centre
    // expected below.
    DataAt(2, 0).SetBlocked(true);
    EXPECT_EQ(MergeResult(DataAt(6, 0), DataAt(0, 0), nullptr, false).totalCount, 3);
    EXPECT_EQ(DataAt(4, 0).LinkSameCount(), 5);
    EXPECT_EQ(MaxAroundSameCenter("ZX_YingWu_L1"), At(2, 0));
    EXPECT_EQ(MaxAroundSameCenter("ZX_YingWu_L2"), std::nullopt);
}

TEST_F(BoardRulesTest, SearchesGoRingByRingAroundWhatIsTaken) {
    Play({"B......", ".p.....", ".......", "...p...", ".....H."});
    // The taken centre is skipped, then come +y, +x, -y and -x. The fifth is (3, 5), ahead of the
    // empty diagonal (4, 4), so the order is not by straight-line distance.
    EXPECT_THAT(NearestEmpty(At(3, 3), 0, 5), ElementsAre(At(3, 4), At(4, 3), At(3, 2), At(2, 3), At(3, 5)));
    EXPECT_EQ(NearestEmpty(At(2, 2), 0), At(2, 2));
    EXPECT_EQ(NearestEmpty(At(2, 2), 1), At(2, 3));
    // For the same cell fillNot wins over both fill and the real occupant. On the next line fill
    // and filter each strike out a candidate, which leaves the third.
    EXPECT_EQ(NearestEmpty(At(3, 3), 0, {.fillNot = {At(3, 3)}, .fill = {At(3, 3)}}), At(3, 3));
    EXPECT_EQ(NearestEmpty(At(3, 3), 0, {.fill = {At(3, 4)}, .filter = {At(4, 3)}}), At(3, 2));
    // Seven of the 49 meadow cells are taken: one obstacle, two items and four building cells. The
    // sum is 45, so asking for 100 returns fewer.
    EXPECT_EQ(NearestEmpty(At(0, 0), 0, 100).Count(), 7 * 7 - 7 + 4 - 1)
        << "the reception has four more, and the building's roof hides one";

    const Shape square = DataAt(5, 4).ShapeGrids();
    // The third argument lets the building's own cells count as free. Without it the new place
    // must clear x 5 to 6 and y 4 to 5, which (5, 2) does.
    EXPECT_EQ(NearestEmptyShape(DataAt(5, 4), 0, true, true), At(5, 4));
    EXPECT_EQ(NearestEmptyShape(DataAt(5, 4), 0, false, true), At(5, 2));
    // A shove may land on an item, as here, but not on an obstacle: from (0, 0) the square has to
    // step to (0, 1).
    EXPECT_EQ(NearestCanShovePutShape(At(3, 3), square, 0), At(3, 3));
    EXPECT_EQ(NearestCanShovePutShape(At(0, 0), square, 0), At(0, 1));
    EXPECT_EQ(NearestCanShovePutShape(At(-1, 4), square, 0), At(0, 4)) << "fog is no room, though it is empty";
    EXPECT_EQ(NearestObstacle(DataAt(1, 1), 0), At(0, 0));

    // SortPos goes by direction, not distance: from the right, turning anticlockwise, the angles
    // are 0, 45, 180 and 270 degrees, so (2, 0) precedes the nearer (-1, 0).
    Settings().tileMapAroundData = {TileMapAroundBlock::Right, TileMapAroundRotate::Anticlockwise};
    EXPECT_THAT(Map().SortPos({0, 0}, {{0, -1}, {-1, 0}, {1, 1}, {2, 0}}),
                ElementsAre(Vec2PosInt(2, 0), Vec2PosInt(1, 1), Vec2PosInt(-1, 0), Vec2PosInt(0, -1)));
}

TEST_F(BoardRulesTest, NothingIsPutWhereABuildingHidesIt) {
    Play({"p......", ".......", "..H....", ".......", ".......", ".......", "......."});
    // The building stands on 2..3 by 2..3; its roof rises over the three cells just behind it.
    const List<Vec2PosInt> hidden = {At(4, 3), At(3, 4), At(4, 4)};
    for (const Vec2PosInt cell : hidden) {
        EXPECT_TRUE(IsHiddenByBuilding(cell)) << cell.ToString();
    }
    for (const Vec2PosInt cell : {At(5, 5), At(2, 4), At(4, 2), At(1, 1)}) {
        EXPECT_FALSE(IsHiddenByBuilding(cell)) << cell.ToString() << " shows";
    }
    const List<Vec2PosInt> found = NearestEmpty(At(4, 4), 0, 8);
    EXPECT_EQ(found.Count(), 8);
    EXPECT_FALSE(found.Any([&](Vec2PosInt cell) { return hidden.Contains(cell); }));
    EXPECT_EQ(NearestCanShovePutShape(At(4, 4), {Vec2PosInt::Zero}, 0), At(4, 5));

    // Let go over the roof, an item goes back where it came from.
    EXPECT_EQ(TryInteractionEx(DataAt(0, 0), At(4, 4)).result, Result::Return);
    DragAndSettle(PointOf(0, 0), PointOf(4, 4));
    EXPECT_EQ(ItemAt(0, 0)->ItemID(), "ZX_YingWu_L1");
    EXPECT_EQ(ItemAt(4, 4), nullptr);
    ExpectSettled();
}

TEST_F(BoardRulesTest, TheGridsAndThePathsMeet) {
    Play({"p"});
    EXPECT_EQ(Map().EntityPosIntToPathPosInt({25, -3}), Vec2PosInt(50, -6));
    EXPECT_EQ(Map().GetPosAreaType(Map().EntityCellCenter(At(3, 3))).areaItemID, "Meadow");
    EXPECT_EQ(Map().GetPosAreaType(Map().EntityCellCenter({31, -17})).areaItemID, "Walkable1") << "the gate";
    EXPECT_EQ(Map().GetPosAreaType(Map().EntityCellCenter({0, 0})).type, PosAreaType::None);
    EXPECT_EQ(Map().NearestCanSampLinkPathableTile("Meadow", "Walkable1", Map().EntityCellCenter(At(4, 3))),
              Map().EntityPosIntToPathPosInt(At(6, 4)));

    // Path cell (1, 1) lies on the corner that four cells share.
    OrderedSet<Vec2PosInt> fog{{0, 0}, {1, 0}, {0, 1}};
    // Three fogged cells out of four leave the corner open; the fourth closes it.
    EXPECT_FALSE(Map().PathInFog({1, 1}, fog));
    fog.Add({1, 1});
    EXPECT_TRUE(Map().PathInFog({1, 1}, fog));

    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(Map().IsOnNavArea(Map().RandomTouristPos().value(), Map().WalkAbleAreaMask()));
        EXPECT_TRUE(Map().GetTouristPathable(Map().GetRandomTouristBornPos()));
        EXPECT_EQ(Map().EntityCell(Map().GetRandomCellInnerPoint(TileMapLayer::GroundBase, {3, -2})),
                  Vec2PosInt(3, -2));
    }
}

TEST_F(BoardRulesTest, LayersTellOnlyOfChanges) {
    const auto layers = SceneObject::Create("Layers")->Add<GridInformationSimplify>();
    List<bool> told;
    layers->OnFogPutNotOverriteChange.Add([&](Vec2PosInt, bool present) { told.Add(present); });
    // Three writes and two erasures bring three notices: true for two of the writes, false for the
    // first erasure. The last write also replaces the fog name held for the cell.
    for (const char* fog : {"Fog_1", "Fog_1", "Fog_2"}) {
        layers->SetPositionProperty({1, 2}, InformationType::FogPutNotOverrite, told.Count(), fog);
    }
    EXPECT_THAT(layers->GetAllFogPutNotOverrite("Fog_2"), ElementsAre(Vec2PosInt(1, 2)));
    EXPECT_TRUE(layers->ErasePositionProperty({1, 2}, InformationType::FogPutNotOverrite));
    EXPECT_FALSE(layers->ErasePositionProperty({1, 2}, InformationType::FogPutNotOverrite));
    EXPECT_THAT(told, ElementsAre(true, true, false));

    layers->SetPositionProperty({1, 2}, InformationType{10});
    EXPECT_FALSE(layers->Has({1, 2}, InformationType{10}));
}

} // namespace
} // namespace ostrel
