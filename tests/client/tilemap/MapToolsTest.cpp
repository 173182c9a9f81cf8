/*
 * Plays fog focus and the spade on a live board, and checks tile matching on bare objects. The
 * first two tests send pointer input, let the game run, then read the camera, the map and the
 * message singletons. Their steps build on the state the previous step left, so order matters.
 */
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/tilemap/OstrelLockFog.h"
#include "client/tilemap/RemoveEntityTool.h"
#include "client/tilemap/Tiles.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

class MapToolsTest : public BoardTest {
protected:
    static Ref<OstrelLockFog> Fog(int index) {
        return GameStateManager::Instance().LockFogItemModels()->Items()[index]->OstrelLockFog();
    }
    static bool LooksAt(int fog) {
        return Distance(Map().mapCamera->View().Center(), Fog(fog)->uiRoot->Position().XY()) < 0.01f;
    }
    static bool ShowsHint() { return ToastController::Instance()->EnableMergeHint(); }
};

TEST_F(MapToolsTest, FogAreasTakeTheCameraInTurnAndGiveItBack) {
    Play({"p"});
    Press(PointOf(-3, 3));
    MoveTo(PointOf(-3, 3) + Vector2(30, 0));
    // The pointer is still down here, and the second request comes while the first is unfinished:
    // fog 1 gets the camera only after the later tap.
    Fog(0)->FogFocus(true);
    Fog(1)->FogFocus(true);
    RunFor(1.2);
    Release();
    EXPECT_TRUE(LooksAt(0) && ShowsHint() && Map().lockFocus);
    EXPECT_FALSE(Map().DragEntity()) << "the pan that the focus cut short has ended";

    Tap(PointOf(-3, 3));
    RunFor(1.2);
    EXPECT_TRUE(LooksAt(1) && ShowsHint());

    // This focus ends by losing its fog, not by a tap, and must still free the map.
    Fog(1)->Node().Destroy();
    RunFrames(3);
    EXPECT_FALSE(ShowsHint() || Map().lockFocus);
    EXPECT_FALSE(Scene::Instance().Root().FindChild("FogHand(Clone)"));
}

TEST_F(MapToolsTest, TheSpadeAsksOnlyOverAnItemAndGoesHome) {
    Play({"p"});
    const Weak<SceneObject> spade = &Scene::Instance().Find<RemoveEntityTool>()->Node();
    const Vector2 home = ScreenPointOf(spade);
    EXPECT_EQ(home, ScreenPointOf(spade->Parent()));
    // Cell 1 goes first because nothing here closes the box that cell 0 opens; reversed, it would
    // still count as open at x = 1.
    for (const int x : {1, 0}) {
        DragAndSettle(home, PointOf(x, 0));
        EXPECT_EQ(MessageBoxManager::IsAnyOpen(), x == 0);
        EXPECT_EQ(ScreenPointOf(spade), home);
    }
}

TEST_F(MapToolsTest, ARuleTileJoinsItsVariants) {
    const auto path = New<ChildRuleTile>();
    const auto variant = New<ChildRuleTile>();
    const auto other = New<ChildRuleTile>();
    // Only the variant stores the link, yet the match must hold from either side.
    variant->baseTile = path;
    EXPECT_TRUE(path->RuleMatch(ChildRuleTile::Neighbor::This, variant.Get()));
    EXPECT_TRUE(variant->RuleMatch(ChildRuleTile::Neighbor::This, path.Get()));
    EXPECT_FALSE(other->RuleMatch(ChildRuleTile::Neighbor::This, variant.Get()));
    EXPECT_FALSE(path->RuleMatch(ChildRuleTile::Neighbor::This, nullptr));
}

} // namespace
} // namespace ostrel
