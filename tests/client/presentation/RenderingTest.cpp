/*
 * Draws small scenes and reads single pixels back to check the grey and blur effects, the bend of
 * the world, the batching of sprites and a render target shown on a sprite; a last test flies an
 * item without reading pixels. The drawing tests load a scene from JSON, work on its components
 * and compare points of a shot. One unit of the scene is one pixel, so the points can be read off
 * the JSON: a sprite at [0, 78] with size [10, 4] has its middle at (5, 80).
 */
#include "client/presentation/effects/ISceneFlyItem.h"
#include "client/presentation/effects/SceneItemFlyManager.h"
#include "client/presentation/rendering/PostEffectsBase.h"
#include "client/presentation/rendering/ScreenGrayEffect.h"
#include "client/presentation/rendering/SpriteRendererStaticBatch.h"
#include "client/presentation/rendering/WorldBend.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"

namespace ostrel {
namespace {

// 4c is 76 of 255, or about 0.3, the share that red has in the usual formula for brightness.
constexpr const char* greyedRed = "#4c4c4c";

class Rendering : public DrawingTest {
protected:
    /// The left half of the screen is red, and a second camera with this effect looks at it.
    void LoadWithEffect(const std::string& effect) {
        // The effect is the text of one JSON member, pasted in as the last one before the camera's
        // closing brace.
        Load(R"({"name": "Red", "SpriteRenderer": {"sprite": "TestRed", "size": [50, 100]}},
                {"name": "Lens", "Camera": {"order": 1, "layers": [9]}, )" +
             effect + "}");
        RunFrames();
    }
};

TEST_F(Rendering, GreyCoversAllOrLeavesACircleAndNeedsTheDevicesSupport) {
    LoadWithEffect(R"("ScreenGrayEffect": {})");
    ScreenGrayEffect& effect = *Node("Lens").Find<ScreenGrayEffect>();
    effect.Init();
    effect.ChangeToGray();
    // Turning to grey shows nothing by itself; the blend decides how much of the screen is
    // covered.
    EXPECT_THAT(Shot().At(45, 50), Shows("#f00"));
    effect.SetBlend(1);
    EXPECT_THAT(Shot().At(45, 50), Shows(greyedRed));

    effect.ResumeColor();
    effect.SetBlend(0.5f);
    // At half blend after ResumeColor, a circle around the middle keeps its colour while the
    // corner is grey.
    EXPECT_THAT(Shot().At(45, 50), Shows("#f00"));
    EXPECT_THAT(Shot().At(2, 2), Shows(greyedRed));

    EffectSupport::Instance().imageEffects = false;
    // The support is looked at in Init, so it has to run again after the change. The corner that
    // was grey before now stays red.
    effect.Init();
    effect.ChangeToGray();
    EXPECT_THAT(Shot().At(2, 2), Shows("#f00"));
}

TEST_F(Rendering, BlurSoftensAnEdgeAndSwitchesItselfOffWithoutItsShader) {
    for (const std::string type : {"StandardGauss", "SgxGauss"}) {
        LoadWithEffect(R"("BlurOptimized": {"blurType": ")" + type + "\"}");
        const Bitmap picture = Shot();
        EXPECT_THAT(picture.At(10, 50), Shows("#f00")) << type;
        EXPECT_THAT(picture.At(90, 50), Shows("#000")) << type;
        // The edge lies at x = 50. Six pixels inside, the red has lost some strength, and just
        // outside some has spilled over, while points 40 away are untouched.
        EXPECT_LT(picture.At(44, 50).r, 235) << type;
        EXPECT_GT(picture.At(55, 50).r, 20) << type;
    }
    LoadWithEffect(R"("BlurOptimized": {"blurIterations": 0})");
    // Without iterations nothing spills over the edge, so the pixel that was reddish above is
    // plain black.
    EXPECT_THAT(Shot().At(55, 50), Shows("#000"));

    LoadWithEffect(R"("BlurOptimized": {"blurShader": "Absent"})");
    // The missing shader must not cost the picture: the effect turns itself off with one warning,
    // and red stays sharp right up to the edge.
    EXPECT_THAT(Shot().At(49, 50), Shows("#f00"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("has been disabled")));
}

TEST_F(Rendering, TheBendMovesWhatIsFarFromThePivotWhileItsControllerRuns) {
    Load(R"({"name": "Near", "SpriteRenderer": {"sprite": "TestRed", "size": [10, 4], "material": "Materials/Bend"}},
            {"name": "Far", "position": [0, 78],
             "SpriteRenderer": {"sprite": "TestRed", "size": [10, 4], "material": "Materials/Bend"}},
            {"name": "Bend", "BendController": {"bendSize": [10, 0], "bendBias": [-50, 0]},
             "RenderController": {"bendController": "."}})");
    RunFrames();
    EXPECT_THAT(Shot().At(5, 2), Shows("#f00"));
    // The middle of Far would be at (5, 80) and is drawn at (69, 80), 64 further right. Near, at
    // the bottom, stays where it is.
    EXPECT_THAT(Shot().At(69, 80), Shows("#f00"));
    EXPECT_THAT(Shot().At(5, 80), Shows("#000"));

    // Switching off the controller's object is enough to undo the bend, without loading the scene
    // again.
    Node("Bend").SetActive(false);
    EXPECT_THAT(Shot().At(5, 80), Shows("#f00"));
}

TEST_F(Rendering, ABatchLooksLikeItsSpritesAndLeavesOutWhatItCannotHold) {
    // The batch itself stands at [7, 3]. The sprites must still be drawn where they were, so its
    // mesh has to make up for that offset.
    Load(R"({"name": "Batch", "position": [7, 3], "MeshRenderer": {},
             "SpriteRendererStaticBatch": {"root": ["Things"], "meshRenderer": "."}},
            {"name": "Things", "children": [
              {"name": "Low", "position": [10, 10], "SpriteRenderer": {"sprite": "TestRed"}},
              {"name": "High", "position": [20, 20], "SpriteRenderer": {"sprite": "TestWhite"}},
              {"name": "Flipped", "position": [90, 0], "SpriteRenderer": {"sprite": "TestRed", "flipX": true}},
              {"name": "Turned", "position": [90, 30], "rotation": 9, "SpriteRenderer": {"sprite": "TestRed"}},
              {"name": "Sliced", "position": [30, 70],
               "SpriteRenderer": {"sprite": "TestFrame", "drawMode": "Sliced", "size": [40, 20]}},
              {"name": "Tiled", "position": [0, -50],
               "SpriteRenderer": {"sprite": "TestRed", "drawMode": "Tiled", "size": [0.6, 1]}}]})");
    SpriteRendererStaticBatch& batch = *Node("Batch").Find<SpriteRendererStaticBatch>();
    const auto stillOwn = [] {
        List<std::string> names;
        for (const Ref<SpriteRenderer>& renderer : Node("Things").FindAllInChildren<SpriteRenderer>()) {
            if (renderer->Enabled()) {
                names.Add(renderer->Node().Name());
            }
        }
        return names;
    };
    batch.UpdateStaticBatch();
    // This first update takes nothing over, and all six sprites still draw themselves. The next
    // one does, after DisableStaticBatch.
    EXPECT_EQ(stillOwn().Count(), 6);

    batch.DisableStaticBatch();
    batch.UpdateStaticBatch();
    // The batch leaves out the flipped and the turned sprite, which keep their own renderers so
    // that they don't vanish.
    EXPECT_THAT(stillOwn(), ElementsAre("Flipped", "Turned"));
    // Low and High need 4 corners each, the sliced sprite 9 parts of 4, and the tiled one 3 tiles
    // of 4, so 56 in all.
    EXPECT_EQ(Node("Batch").Find<MeshRenderer>()->Mesh().vertices.Count(), 2 * 4 + 36 + 3 * 4);
    const Bitmap picture = Shot();
    EXPECT_THAT(picture.At(25, 25), Shows("#f00")); // The lower lies in front.
    EXPECT_THAT(picture.At(37, 37), Shows("#fff"));
    EXPECT_THAT(picture.At(30, 70), Shows("#f00"));

    // Disabling gives every sprite its own renderer back, also those that the batch had taken
    // over.
    batch.DisableStaticBatch();
    EXPECT_EQ(stillOwn().Count(), 6);
}

TEST_F(Rendering, ATargetIsShownLiveOnOneSpriteAndDSavesScreenshots) {
    Load(R"({"name": "Source", "Camera": {"background": "#0f0", "layers": [9]}},
            {"name": "Mirror", "position": [50, 0], "SpriteRenderer": {}, "JieTu": {},
             "RenderTextureSprite": {"pixelsPerUnit": 2}})");
    Camera& camera = *Node("Source").Find<Camera>();
    // At 2 pixels per unit, the 256 x 128 target becomes a sprite of 128 x 64 units.
    camera.SetTarget(New<RenderTarget>(256, 128));
    // RenderTextureSprite is the last component in the JSON, and the test reaches its property by
    // name through reflection.
    Component& mirror = *Node("Mirror").Components().Last();
    mirror.GetType().FindProperty("RenderTexture")->Set(mirror, camera.Target());
    // The first shot makes the source camera draw into its target, the frames let the mirror take
    // that up, and the second shot shows it.
    const auto shownAfterDrawing = [this] {
        Shot();
        RunFrames();
        return Shot().At(50, 25);
    };
    EXPECT_THAT(shownAfterDrawing(), Shows("#0f0"));
    const Ref<Sprite> sprite = Node("Mirror").Find<SpriteRenderer>()->Sprite();
    camera.SetBackground(Color::White());
    EXPECT_THAT(shownAfterDrawing(), Shows("#fff"));
    // The new background appears on the same sprite object, so it isn't built again for each
    // change.
    EXPECT_EQ(Node("Mirror").Find<SpriteRenderer>()->Sprite(), sprite);

    // Of the three keys only the small d saves a picture, so there is a first file and no second.
    for (const char* key : {"d", "e", "D"}) {
        Input::Instance().FeedText(key);
        RunFrames();
    }
    EXPECT_TRUE(ReadFile(dataFolder / "JieTu1.png"));
    EXPECT_FALSE(ReadFile(dataFolder / "JieTu2.png"));
}

// The least an item needs in order to fly: it moves its own node and keeps the flag that the
// manager sets, so a test can see whether a flight is on.
struct Flyer final : Component, ISceneFlyItem {
    Ref<SceneObject> Root() const override { return &Node(); }
    bool IsFlying() const override { return flying; }
    void SetIsFlying(bool value) override { flying = value; }

    bool flying = false;
};

using SceneFlight = EngineTest;

TEST_F(SceneFlight, ArcsUpwardAndEndsExactlyOnItsGoal) {
    const Ref<SceneItemFlyManager> manager = SceneObject::Create("Manager")->Add<SceneItemFlyManager>();
    const Ref<Flyer> flyer = SceneObject::Create("Flyer")->Add<Flyer>();
    // A flight of no duration ends within the call: the item is on its goal before any frame has
    // run.
    manager->FlyFormTo(flyer, {}, {1, 2, 0}, 0);
    EXPECT_FALSE(flyer->flying);
    EXPECT_EQ(flyer->Node().Position(), Vector3(1, 2, 0));

    manager->FlyFormTo(flyer, {}, {8, 0, 0}, 0.99f);
    RunFor(0.5);
    EXPECT_TRUE(flyer->flying);
    // Start and goal both have y = 0, so the height halfway comes from the arc alone.
    EXPECT_NEAR(flyer->Node().Position().y, 0.375f, 0.03f);
    RunFor(0.6);
    EXPECT_FALSE(flyer->flying);
    // The time has run past 0.99, and the item must be set exactly on the goal, not near it or
    // beyond.
    EXPECT_EQ(flyer->Node().Position(), Vector3(8, 0, 0));

    manager->FlyFormTo(flyer, {}, {8, 0, 0}, 1);
    // The item goes away while its flight is on. Nothing is compared afterwards; the manager just
    // has to get past the planned end at 1 without its target.
    flyer->Node().Destroy();
    RunFor(1.1);
}

} // namespace
} // namespace ostrel
