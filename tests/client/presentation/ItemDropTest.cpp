/*
 * Runs in the launched game to check how dropped rewards fly onto map cells and how an animal's
 * stand covers its block with colliders. Both tests need the tile map and the managers of a
 * running game, so the fixture launches it before each of them. The grid root converts between
 * cells and positions: Middle turns a cell into the point where a drop should land, and the second
 * test turns collider positions back into cells.
 */
#include "client/presentation/effects/ItemDrop.h"

#include "client/presentation/effects/DropEffectController.h"
#include "client/presentation/figures/DisplayAnimalBaseColliderBinder.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/GameStateManager.h"
#include "client/zoo/DisplayZoneBlockItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/render/SpriteRenderer.h"
#include "gamedata/GameDataSet.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

class ItemDropTest : public GameTest {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, so no test touches managers
        // that never came up.
        ASSERT_TRUE(LaunchGame());
        RunFrames(2);
    }

    static Ref<PoolReawrd> Pooled(std::string itemID, int amount) {
        const Ref<PoolReawrd> reward = New<PoolReawrd>();
        reward->SetReawardID(std::move(itemID));
        reward->SetAmount(amount);
        return reward;
    }
    static Vector3 Middle(Vec2PosInt cell) { return TileMapGridRoot::Instance()->EntityCellCenter(cell); }
};

TEST_F(ItemDropTest, EachUnitOfAMapItemArcsOntoTheNextCellUntilTheCellsRunOut) {
    const List<Vec2PosInt> cells{{3, 0}, {0, 3}, {-2, -2}};
    const List<std::string> items{"TY_WanNengWuJian_L1", "TY_WanNengWuJian_L1", "TY_WanNengWuJian_L2"};
    const Vector3 start = Middle({0, 0});
    List<int64_t> doneAt;
    const Action note = [&] { doneAt.Add(App().Time().FrameCount()); };
    // Healthy is no map item and takes no cell. The two units of the first item fill two cells and
    // one unit of the other fills the third, so its remaining four get no drop.
    DropEffectController::Instance()->Drop(start, {Pooled("Healthy", 2), Pooled(items[0], 2), Pooled(items[2], 5)},
                                           OrderedSet(cells), note);
    DropEffectController::Instance()->Drop(start, List<Ref<PoolReawrd>>(), OrderedSet(cells), note);
    const List<Ref<ItemDrop>> drops = Scene::Instance().FindAll<ItemDrop>();
    ASSERT_EQ(drops.Count(), 3);

    RunFor(drops[0]->duration / 2);
    for (int i = 0; i < 3; ++i) {
        // Halfway through, a straight flight would be at the midpoint between start and cell. The
        // arc must be more than 0.5 above that.
        EXPECT_GT(drops[i]->Node().Position().y, Lerp(start, Middle(cells[i]), 0.5f).y + 0.5f) << i;
    }
    EXPECT_TRUE(doneAt.IsEmpty()) << "An empty drop waits for the one before it.";

    // The extra 0.05 carries the drops just past their landing. They lie on their cells for a
    // moment before they vanish, so their final place can still be read.
    RunFor(drops[0]->duration / 2 + 0.05);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drops[i]->Node().Position(), Middle(cells[i]));
        EXPECT_EQ(drops[i]->spriteRenderer->Sprite()->Name(),
                  GameDataSet::Instance().GetTileMapItemData(items[i])->Icon);
    }
    RunFor(0.2);
    ASSERT_EQ(doneAt.Count(), 2);
    // The empty drop has nothing to fly, but it still takes its turn and reports one frame after
    // the first.
    EXPECT_EQ(doneAt[1], doneAt[0] + 1);
    EXPECT_FALSE(Scene::Instance().Find<ItemDrop>());
}

TEST_F(ItemDropTest, AnAnimalOnItsStandHasAColliderOnEachCellOfItsBlock) {
    const Weak<SceneObject> base = Spawn(R"({"position": [9, 9],
        "DisplayAnimalBaseColliderBinder": {"colliderTemplate": "Cell"}, "children": [{"name": "Cell", "BoxCollider": {}}]})");
    const auto binder = base->Find<DisplayAnimalBaseColliderBinder>();
    const auto cellsCovered = [&] {
        List<Vec2PosInt> cells;
        // Colliders that aren't needed are switched off and not removed, so only active children
        // count as covered cells.
        for (const Ref<SceneObject>& collider : base->Children().Where([](auto child) { return child->Active(); })) {
            cells.Add(TileMapGridRoot::Instance()->EntityCell(collider->Position()));
        }
        return cells;
    };
    const Ref<DisplayZoneItemModel> zone = GameStateManager::Instance().GetDisplayZoneItemModel("Zone_1");
    const ZoneBlock fields({zone->NestMessage(), zone->NestData()}, 1);
    MapDisplayZoneBlockData layout;
    layout.EntityPos = {1, 2, 0};
    // The blocks have 3, 1 and 2 cells, so the number of colliders has to shrink and then grow
    // again.
    for (const List<Vec2PosInt>& cells : List<List<Vec2PosInt>>{{{4, 4}, {5, 4}, {4, 5}}, {{7, 7}}, {{1, 1}, {2, 1}}}) {
        binder->SetCurDisplayZoneBlockItemModel(New<DisplayZoneBlockItemModel>(*zone, fields, layout, cells));
        // The stand starts at [9, 9], so the colliders reach the right cells only once it is moved
        // to the layout's position.
        base->SetPosition(layout.EntityPos);
        EXPECT_EQ(cellsCovered(), cells);
    }
    // Three children serve all three blocks. The template named Cell is one of them, so only two
    // copies were ever made.
    EXPECT_EQ(base->Children().Count(), 3);
}

} // namespace
} // namespace ostrel
