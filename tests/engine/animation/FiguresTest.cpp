/*
 * Checks figures that are built from data and drawn as pictures: skeletons posed by rigs, and
 * particles thrown out by emitters. Both are renderers, so one helper can draw them frame by frame
 * and compare the corners with the bounds they claim. Poses are read from the placed pictures and
 * particles are counted, so the tests see results and not inner state.
 */
#include "engine/animation/ParticleViews.h"
#include "engine/animation/SkeletonViews.h"
#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace ostrel {

namespace {

class FiguresTest : public EngineTest {
protected:
    // Places in the list of pictures. They depend on the order of the parts in the fixture rigs
    // and have to change along with it.
    static constexpr int body = 3;
    static constexpr int head = 4;
    static constexpr int nearArm = 5;

    FiguresTest() : EngineTest({"fixtures/figures"}) {}

    static Ref<SceneObject> Make(std::string json) {
        Resources::Instance().Provide("Thing", std::move(json));
        return Resources::Instance().Load<SceneObject>("Thing")->Instantiate();
    }

    // Taken from the direction of the picture's x axis as it is finally placed, so blending and
    // added tracks are included. An axis of (0, 1) gives 90.
    static float ArmAngle(const Skeleton& skeleton) {
        const Vector2 axis = skeleton.Pictures()[nearArm].placement.xAxis;
        return std::atan2(axis.y, axis.x) / radiansPerDegree;
    }

    static List<Vector2> DrawnCorners(Renderer& renderer) {
        DrawList list;
        list.Begin(Renderer::Everywhere);
        // Starting from the node's world transform puts the corners in world space, which is what
        // lets a trail be compared before and after its node has moved.
        list.Reset(renderer.Node().ToWorld());
        renderer.Draw(list);
        List<Vector2> corners;
        for (const DrawList::PackedVertex& vertex : list.Vertices()) {
            corners.Add(vertex.position);
        }
        return corners;
    }

    void RunWithinBounds(Renderer& renderer, int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            const Rect bounds = renderer.Bounds();
            ASSERT_TRUE(DrawnCorners(renderer).All([&](Vector2 corner) { return bounds.Contains(corner); }));
        }
    }
};

TEST_F(FiguresTest, ARigExtendsAnotherAndSkinsChangeItsParts) {
    const auto skeleton = Make(R"({"SkeletonRenderer": {"rig": "Rigs/Panda"}})")->Find<Skeleton>();
    EXPECT_EQ(skeleton->Pictures()[head].sprite->Name(), "FigurePanda");
    EXPECT_EQ(skeleton->Pictures()[head].placement.origin, Vector3(0, 2 * (24 + 32), 0));
    EXPECT_FLOAT_EQ(skeleton->AnimationLength("Run"), 0.4f);

    skeleton->SetSkin("Winter");
    EXPECT_EQ(skeleton->Pictures()[body].color, Color::Parse("#f0483e"));
    // Names that are not in the rig are reported, and the skin that was on stays on.
    skeleton->SetSkin("Summer");
    skeleton->Play("Fly");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Summer"), HasSubstr("Fly")));
    EXPECT_EQ(skeleton->Skin(), "Winter");
}

TEST_F(FiguresTest, AnimationsLoopBlendHoldAndAddUp) {
    const auto skeleton = Make(R"({"SkeletonRenderer": {"rig": "Rigs/Walker", "animation": "Walk", "flipX": true}})")
                              ->Find<SkeletonRenderer>();
    RunWithinBounds(*skeleton, 72);
    EXPECT_NEAR(ArmAngle(*skeleton), 30, 0.1);

    // Clearing the tracks leaves the pose as it is, and the next animation blends from there: the
    // arm is still at 30 when Wave begins and reaches 130 later, where it stays as Wave does not
    // loop.
    skeleton->ClearTracks();
    EXPECT_EQ(skeleton->AnimationName(), "");
    skeleton->Play("Wave", false);
    EXPECT_NEAR(ArmAngle(*skeleton), 30, 0.1) << "it does not snap";
    RunWithinBounds(*skeleton, 60);
    EXPECT_NEAR(ArmAngle(*skeleton), 130, 0.1);

    // Track 1 works on top of the held Wave and does not replace it, so the arm goes from 130 to
    // 100 at once.
    skeleton->Play("Walk", true, 1);
    EXPECT_NEAR(ArmAngle(*skeleton), 100, 0.1);
}

TEST_F(FiguresTest, EveryShippedRigLoads) {
    const List<std::string> paths = Resources::Instance().ListFiles("Skeleton");
    // Without this an empty list would let the test pass with nothing loaded.
    EXPECT_FALSE(paths.IsEmpty());
    for (const std::string& path : paths) {
        EXPECT_TRUE(Resources::Instance().Load<Rig>(path));
    }
}

TEST_F(FiguresTest, FaultyRigsAreRefused) {
    // The first case only extends itself because the loop provides each text under the name Rig.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"extends": "Rig"})", "extends itself"},
        {R"({"bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "circle"},
        {R"({"animations": {"Wag": {"bones": {"tail": {"rotation": 5}}}}})", "no bone \"tail\""},
    };
    for (const auto& [json, complaint] : cases) {
        Resources::Instance().Provide("Rig", json);
        EXPECT_FALSE(Resources::Instance().Load<Rig>("Rig"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(FiguresTest, ParticlesObeyTheirCommandsAndDieOut) {
    const auto root = Make(R"({
        "ParticleRenderer": {"emitters": [{"sprites": ["FigureSpark"], "burst": 5, "duration": 0.1, "speed": 300, "gravity": [0, -900]}]},
        "children": [{"name": "Smoke", "ParticleRenderer": {"emitters": [{"sprites": ["FigureSpark"], "rate": 10, "loop": true, "trails": true}]}}]})");
    const auto burst = root->Find<ParticleRenderer>();
    const auto smoke = root->FindChild("Smoke")->Find<ParticleRenderer>();
    RunWithinBounds(*burst, 33);
    // The commands go to the parent but reach the smoke as well: its count stands still for 2
    // seconds, and its trail stays where it was although the root moves.
    burst->Pause();
    const List<Vector2> trail = DrawnCorners(*smoke);
    root->SetPosition({3, 0, 0});
    RunFor(2);
    EXPECT_EQ(burst->ParticleCount(), 5);
    EXPECT_EQ(smoke->ParticleCount(), 5);
    EXPECT_EQ(DrawnCorners(*smoke), trail);

    // A step works while paused, and 0.2 at a rate of 10 adds two puffs to the five.
    burst->Step(0.2f);
    EXPECT_EQ(smoke->ParticleCount(), 7);
    burst->Play();
    RunWithinBounds(*burst, 30);
    EXPECT_FALSE(burst->IsPlaying());
    // Stopping ends the supply but lets living particles finish, so the smoke still plays 0.5
    // later and everything is asleep by 1.1.
    burst->Stop();
    RunFor(0.5);
    EXPECT_TRUE(smoke->IsPlaying());
    RunFor(0.6);
    EXPECT_EQ(AnimationSystem::Instance().AwakeCount(), 0);

    burst->Play();
    RunFrames();
    // Clearing removes the first five at once. A count of 10 after the next burst would mean that
    // they had survived.
    burst->Clear();
    burst->Play();
    RunFrames();
    EXPECT_EQ(burst->ParticleCount(), 5);
}

} // namespace

} // namespace ostrel
