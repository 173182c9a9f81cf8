/*
 * Checks how values change over time, from single curves up to whole animators. A Curve gives a
 * number for a time, a ClipPlayer writes the curves of a clip into the properties of an object and
 * its children, and an Animator picks the clip to play from a graph of states. Tweens move one
 * object without any clip. Animators and tweens are driven by the AnimationSystem, whose count of
 * awake entries must fall to zero when nothing moves. Most inputs are JSON texts provided as
 * resources, so loading is tested along the way.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Reflect.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace ostrel {

// A component with one colour, there to prove that a clip can reach a property of a type the
// engine does not know.
class Lamp final : public Component {
    OSTREL_OBJECT(Lamp, Component)
public:
    Color Glow() const { return glow; }
    void SetGlow(Color value) { glow = value; }

private:
    Color glow = Color::White();
};

// The track "Bulb:Lamp.Glow" finds the property by the names registered here.
OSTREL_REFLECT(Lamp) {
    OSTREL_READ_WRITE(Glow);
}

namespace {

class AnimationTest : public EngineTest {
protected:
    static Ref<SceneObject> Make(std::string json) {
        Resources::Instance().Provide("Thing", std::move(json));
        return Resources::Instance().Load<SceneObject>("Thing")->Instantiate();
    }
};

TEST_F(AnimationTest, CurvesFollowTheirKeys) {
    // A bare number is a constant, no keys give 0, and outside its keys a curve holds the nearest
    // one. Two keys are joined smoothly: at 0.25 that is 3 * 0.0625 - 2 * 0.015625 = 0.15625. Keys
    // on a line stay on it, and two equal keys are joined without a bulge. A named ease belongs to
    // the key it leads to, so QuadIn halfway to 8 gives 0.25 * 8 = 2. Where two keys share a time,
    // the later one counts.
    const struct {
        const char* json;
        float time;
        float value;
    } cases[] = {
        {"3", 9, 3},
        {"[]", 1, 0},
        {"[[1, 2], [2, 4]]", 0, 2},
        {"[[1, 2], [2, 4]]", 3, 4},
        {"[[0, 0], [1, 1]]", 0.25f, 0.15625f},
        {"[[0, 0], [1, 1], [2, 2], [3, 3]]", 1.25f, 1.25f},
        {"[[0, 0], [1, 1], [2, 1], [3, 0]]", 1.5f, 1},
        {R"([[0, 0], [2, 8, "QuadIn"]])", 1, 2},
        {R"([[0, 0], [1, 8, "Step"]])", 0.99f, 0},
        {"[[0, 0], [1, 1], [1, 5], [2, 6]]", 1, 5},
    };
    for (const auto& each : cases) {
        Curve curve;
        ReadContext context;
        curve.ReadFrom(ParseJson(each.json), context);
        EXPECT_NEAR(curve.Evaluate(each.time), each.value, 1e-5) << each.json;
    }
    // Neighbouring samples may differ by 0.05 at most, which finds a gap between the pieces of an
    // ease. Step is left out, as a jump is all it does.
    for (const Ease ease : EnumValues<Ease>()) {
        for (float t = 0; t < 1 && ease != Ease::Step; t += 0.002f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.002f), 0.05) << EnumName(ease) << " jumps at " << t;
        }
    }
}

TEST_F(AnimationTest, ClipsDriveAnyPropertyOfATree) {
    const auto root = Make(R"({"position": [5, 7, 3], "children": [{"name": "Bulb", "Lamp": {}}]})");
    Resources::Instance().Provide("Sway", R"({"loop": true, "tracks": {
        "LocalPosition.y+": [[0, 0], [2, 4]],
        "Bulb:LocalScale": [[0, 1], [2, [3, 5]]],
        "Bulb:Lamp.Glow": [[0, "#000"], [2, "#f00"]],
        "Bulb:Active": [[0, true], [1.5, false]],
        "Bulb:Weight": 1}})");
    // The track for a property that does not exist is reported once and left out, while the others
    // still play.
    ClipPlayer player(Resources::Instance().Load<Clip>("Sway"), *root);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bulb:Weight")));

    const auto bulb = root->FindChild("Bulb");
    player.Sample(1.75f);
    EXPECT_FALSE(bulb->Active());
    // The clip is 2 long and loops, so 3 is read at 1, halfway. The plus sign adds to the resting
    // place: 7 + 2 = 9. In the scale a single 1 stands for both axes, so halfway to [3, 5] is (2,
    // 3).
    player.Sample(3);
    EXPECT_TRUE(bulb->Active());
    EXPECT_EQ(root->LocalPosition(), Vector3(5, 9, 3));
    EXPECT_EQ(bulb->LocalScale(), Vector2(2, 3));
    EXPECT_EQ(bulb->Find<Lamp>()->Glow(), Color(0.5f, 0, 0));

    // Restoring must pass over a target that is gone and still reach the ones that are left.
    bulb->DestroyNow();
    player.RestoreRest();
    EXPECT_EQ(root->LocalPosition(), Vector3(5, 7, 3));
}

TEST_F(AnimationTest, AClipWritesNothingWhileItStandsStill) {
    const auto root = Make(R"({"children": [{"name": "Bulb", "Lamp": {}}]})");
    Resources::Instance().Provide("Wiggle", R"({"loop": true, "tracks": {
        "LocalRotation": [[0, 0], [2, 0], [2.5, 10], [3, 0]],
        "Bulb:Active": [[0, true], [1, false]]}})");
    ClipPlayer player(Resources::Instance().Load<Clip>("Wiggle"), *root);
    const auto bulb = root->FindChild("Bulb");
    // Turned by something else before each sample; the flag shows whether the bulb is on.
    const auto turnAfterANudge = [&](float time, float weight = 1) {
        root->SetLocalRotation(45);
        player.Sample(time, weight);
        return std::round(root->LocalRotation()) + (bulb->Active() ? 1000 : 0);
    };
    const std::pair<float, float> samples[] = {
        {0.2f, 1000}, {0.8f, 1045}, // nothing moves between the two
        {1.2f, 0},                  // a step starts another stretch
        {1.9f, 45},   {2.4f, 9},    // while it moves every sample writes
        {3.5f, 1000},               // after a wrap
        {3.6f, 1045},
    };
    for (const auto& [time, expected] : samples) {
        EXPECT_EQ(turnAfterANudge(time), expected) << "at " << time;
    }
    // Without this 3.7 would lie in the same still stretch as 3.6 and leave the 45 alone.
    player.Unsettle();
    EXPECT_EQ(turnAfterANudge(3.7f), 1000);
    // Mixing half of the nudged 45 into the clip's 0 would give 22.5. The expected 0 shows that a
    // fade does not start from what others wrote.
    EXPECT_EQ(turnAfterANudge(3.8f, 0.5f), 1000) << "a fade always writes";
}

// The door begins in Opening and goes on to Open by itself after 0.2. The transitions name no
// state to come from, so they apply in whichever one is playing, Shake itself included.
constexpr const char* door = R"({"Animator": {"graph": {
    "defaults": {"Open": true},
    "states": {
        "Opening": {"clip": {"tracks": {"LocalScale": [[0, 0], [0.2, 2]]}}, "next": "Open"},
        "Open": {},
        "Shake": {"clip": {"tracks": {"LocalRotation": [[0, 10], [1, 20, "Linear"]]}}, "next": "Open"},
        "Closed": {"clip": {"tracks": {"LocalScale": 0}}, "tag": "Shut"}
    },
    "transitions": [
        {"to": "Closed", "when": "!Open", "fade": 0.5},
        {"to": "Shake", "when": "Knock && Force >= 2"}
    ]}}})";

TEST_F(AnimationTest, AnAnimatorWalksItsGraphAndSleepsWhenStill) {
    const auto root = Make(door);
    const auto animator = root->Find<Animator>();
    RunFor(0.3);
    EXPECT_EQ(animator->StateName(), "Open");
    EXPECT_EQ(root->LocalScale(), Vector2(2, 2));
    EXPECT_EQ(AnimationSystem::Instance().AwakeCount(), 0);

    // The trigger alone is not enough, as Force is still below 2. It stays set until a transition
    // uses it up, so raising Force later starts the shake without a second knock.
    animator->SetTrigger("Knock");
    RunFrames();
    EXPECT_EQ(animator->StateName(), "Open");
    animator->SetInt("Force", 2);
    RunFor(0.5);
    EXPECT_NEAR(root->LocalRotation(), 15, 0.3);
    animator->SetTrigger("Knock");
    RunFrames();
    EXPECT_EQ(root->LocalRotation(), 10) << "a trigger restarts its state";

    animator->SetBool("Open", false);
    // Advanced by hand to hit exact times: the first call takes the transition, the second goes
    // 0.25 into a fade of 0.5. The scale is then halfway from 2 to 0.
    animator->Advance(0);
    animator->Advance(0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(root->LocalScale(), Vector2(1, 1));
    EXPECT_EQ(root->LocalRotation(), 0) << "a clip that is cut short is undone";
    RunFor(0.3);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->StateTag(), "Shut");
}

TEST_F(AnimationTest, AnAnimatorHaltsWhenDisabledAndRestartsWithItsObject) {
    const auto root = Make(door);
    const auto animator = root->Find<Animator>();
    animator->Play("Shake");
    animator->Advance(0.5f);
    animator->SetEnabled(false);
    RunFor(1);
    animator->SetEnabled(true);
    EXPECT_EQ(root->LocalRotation(), 15);
    EXPECT_EQ(animator->StateName(), "Shake");

    // Deactivating the object forgets more than the state. Open is back at its default of true
    // afterwards, otherwise the door would be closing instead of opening.
    animator->SetBool("Open", false);
    root->SetActive(false);
    EXPECT_FALSE(animator->IsInitialized());
    root->SetActive(true);
    RunFrames();
    EXPECT_EQ(animator->StateName(), "Opening");
    EXPECT_EQ(root->LocalRotation(), 0);
}

TEST_F(AnimationTest, FaultyGraphsAreRefusedWhenLoaded) {
    // Keys may share a time but not go back. Each fault must give exactly one complaint and no
    // graph at all.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"A": {"next": "B"}}})", "no state \"B\""},
        {R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": "x = 1"}]})", "no comparison"},
        {R"({"states": {"A": {"clip": {"tracks": {"Alpha": [[1, 0], [0, 1]]}}}}})", "backwards"},
    };
    for (const auto& [json, complaint] : cases) {
        Resources::Instance().Provide("Graph", json);
        EXPECT_FALSE(Resources::Instance().Load<AnimatorGraph>("Graph"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(AnimationTest, TweensOutliveDeactivationButNotTheirTarget) {
    const auto kept = SceneObject::Create("Kept");
    const auto doomed = SceneObject::Create("Doomed");
    List<std::string> completed;
    Tween::Move(*kept, {10, 0, 0}, 1).After(0.5f).With(Ease::Linear).Then([&] { completed.Add("kept"); });
    Tween::Scale(*doomed, {2, 2}, 1).Then([&] { completed.Add("doomed"); });
    RunFor(0.25);
    // Moved during the delay. The tween starts from 6, so half of its second later it is at 6 + 4
    // / 2 = 8, and being inactive does not hold it up.
    kept->SetPosition({6, 0, 0});
    kept->SetActive(false);
    doomed->Destroy();
    RunFor(0.75);
    EXPECT_NEAR(kept->Position().x, 8, 0.15) << "the start is read after the delay";

    // At a time scale of 0 the tween waits without finishing, and goes on from there once the
    // scale is back.
    App().Time().SetScale(0);
    RunFor(1);
    EXPECT_THAT(completed, ElementsAre());
    App().Time().SetScale(1);
    RunFor(1);
    EXPECT_EQ(kept->Position().x, 10);
    EXPECT_THAT(completed, ElementsAre("kept"));
    EXPECT_EQ(AnimationSystem::Instance().AwakeCount(), 0);
}

TEST_F(AnimationTest, APathIsTravelledAtAnEvenSpeed) {
    // Two straight pieces, 1 and 3 long, with their control points drawn together so that the
    // curve's own parameter runs unevenly. Positions go by length: 0.125 of 4 is 0.5 along the
    // first piece, 0.5 of 4 is 1 up the second. Beyond 1 the end is held.
    const CubicPath path({}, {{{}, {}, {1, 0, 0}}, {{1, 3, 0}, {1, 3, 0}, {1, 3, 0}}});
    EXPECT_EQ(path.PointAt(0.125f), Vector3(0.5f, 0, 0));
    EXPECT_EQ(path.PointAt(0.5f), Vector3(1, 1, 0));
    EXPECT_EQ(path.PointAt(2), Vector3(1, 3, 0));
}

} // namespace

} // namespace ostrel
