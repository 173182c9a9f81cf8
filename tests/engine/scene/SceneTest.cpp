/*
 * Runs scenes, templates and routines frame by frame and compares what they did with an expected
 * line of notes. Probe and Sleeper components and small coroutines write to the shared Diary
 * through Note(), and TakeNotes() reads and empties it, so each check covers only what happened
 * since the one before. Scenes and templates are given as JSON text under made-up paths and loaded
 * through the same resources as files. Errors are gathered apart and read with TakeErrors().
 */
#include "engine/scene/Scene.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/scene/RoutineScheduler.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

// Shared by the probes, sleepers and routines of a test, so the order of lines is the order of
// calls across all of them.
struct Diary : Service<Diary> {
    List<std::string> lines;
};

void Note(std::string line) {
    Diary::Instance().lines.Add(std::move(line));
}

// Takes the lines out as it joins them; without that, later checks would see the earlier notes
// again.
std::string TakeNotes() {
    return Join(std::exchange(Diary::Instance().lines, {}), " ");
}

// Writes "tag.call" for each stage of its life, such as "a.create", and can be told to fail in one
// of them. Its other fields exist to be filled from JSON: a colour, a reference to an object and
// references inside a list of structs.
class Probe : public Component {
    OSTREL_OBJECT(Probe, Component)
public:
    struct Link {
        Weak<Probe> probe;
        OSTREL_STRUCT(probe)
    };

    std::string tag;
    std::string throwsIn;
    Color color;
    Weak<SceneObject> other;
    List<Link> links;

private:
    // The note comes before the throw, so a failing call still shows in the diary.
    void Tell(const std::string& call) const {
        Note(tag + '.' + call);
        if (call == throwsIn) {
            throw Exception("Boom");
        }
    }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnUpdate() override { Tell("update"); }
    void OnLateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnQuit() override { Tell("quit"); }
};

// The names listed here are the ones JSON may use; a misspelt "tga" is reported as an unknown
// member.
OSTREL_REFLECT(Probe) {
    OSTREL_FIELDS(tag, throwsIn, color, other, links);
}

/// Rests after each late update; a moved one, or the one it names, wakes it.
class Sleeper : public Component {
    OSTREL_OBJECT(Sleeper, Component)
public:
    // Lets another sleeper or a test wake this one from outside.
    void Wake() { WakeLateUpdate(); }

    std::string tag;
    Weak<Sleeper> wakes;

private:
    // The sleeper named in `wakes` may already have had its turn in this pass and gone to rest. It
    // then gets its call in the next frame, not a second one in this frame.
    void OnLateUpdate() override {
        Note(tag);
        if (wakes) {
            wakes->Wake();
        }
        Node().ToWorld(); // So that the next move is told.
        SleepLateUpdate();
    }
    void OnMoved() override { WakeLateUpdate(); }
};

OSTREL_REFLECT(Sleeper) {
    OSTREL_FIELDS(tag, wakes);
}

class SceneTest : public EngineTest {
protected:
    static void Provide(std::string_view path, std::string text) { Resources::Instance().Provide(path, text); }

    // Takes the inside of the list, so several objects can be passed with commas between them. A
    // failed ASSERT leaves only this function; the calling test goes on.
    static void LoadScene(const std::string& children) {
        Provide("Scenes/Test", R"({"children": [)" + children + "]}");
        ASSERT_TRUE(Scene::Instance().LoadNow("Test"));
    }

    // Looks the path up anew at each call and gives an empty reference if nothing is there, which
    // the tests use to see that an object has gone.
    static Ref<SceneObject> At(std::string_view path) { return Scene::Instance().Root().FindChild(path); }
};

TEST_F(SceneTest, ComponentsLiveThroughTheWholeCycle) {
    LoadScene(R"({"name": "A", "Probe": {"tag": "a"}, "children": [
                    {"name": "B", "Probe": {"tag": "b", "enabled": false}},
                    {"name": "C", "active": false, "Probe": {"tag": "c"}}]})");
    // A disabled component is created but not enabled. One on an inactive object is not even
    // created, so c is missing here and in all the notes below.
    EXPECT_EQ(TakeNotes(), "a.create a.enable b.create");
    At("A/B")->Find<Probe>()->SetEnabled(true);
    RunFrames();
    // Start waits for the next frame, and both starts come before the first update, though b was
    // enabled long after a.
    EXPECT_EQ(TakeNotes(), "b.enable a.start b.start a.update b.update a.late b.late");

    At("A/B")->SetActive(false);
    // Off and on again gives a disable and an enable at once, but no second start.
    At("A/B")->SetActive(true);
    const Weak<Probe> probe = At("A/B")->Find<Probe>();
    At("A")->Destroy();
    // The second Destroy() must add nothing: the notes hold one disable and one destroy for each
    // probe.
    At("A")->Destroy();
    // Destroying takes effect at the end of the frame. Until then the probe can be reached and
    // still gets its update and late update.
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_EQ(TakeNotes(),
              "b.disable b.enable a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy");
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AnExceptionCostsOneCallAndTheFrameGoesOn) {
    // "Probe#2" puts a second component of the same type on one object, as a JSON key can't be
    // used twice.
    LoadScene(R"({"name": "A", "Probe": {"tag": "a", "throwsIn": "update"}, "Probe#2": {"tag": "b"}})");
    RunFrames();
    TakeNotes();
    App().RequestQuit();
    RunFrames();
    EXPECT_EQ(TakeNotes(), "a.update b.update a.late b.late a.quit b.quit");
    // One error for each of the two frames: a failed update neither disables the component nor
    // keeps it from its late update.
    EXPECT_THAT(TakeErrors(), ElementsAre("Boom (at A:Probe)", "Boom (at A:Probe)"));
}

TEST_F(SceneTest, ATemplateExtendsAnotherAndItsCopiesReferToTheirOwnParts) {
    Provide("Theme", R"({"leaf": "#00ff00"})");
    // References are written as a bare name, found at any depth, or as a path from the object that
    // holds them.
    Provide("Kit/Card", R"({"Probe": {"tag": "card", "other": "Title", "links": [{"probe": "Frame/Title"}]},
                            "children": [{"name": "Frame", "children": [{"name": "Title", "Probe": {"tag": "old"}}]}]})");
    // "Frame/Title" reaches the part that came from Kit/Card and changes it in place. The "@"
    // refers to the template itself instead of a part of the copy.
    Provide("Shop", R"({"extends": "Kit/Card", "Probe": {"color": "$leaf"}, // Keeps the other fields.
                        "children": [{"name": "Frame/Title", "position": [1, 2], "Probe": {"tag": "new", "other": "@Kit/Card"}}]})");
    const Ref<SceneObject> source = Resources::Instance().Load<SceneObject>("Shop");
    // Loading a template calls nothing on its components; only the copy made below comes to life.
    EXPECT_EQ(TakeNotes(), "");

    const Ref<SceneObject> copy = source->Instantiate(Vector3(10, 0, 0));
    EXPECT_EQ(TakeNotes(), "card.create card.enable new.create new.enable");
    const Ref<SceneObject> title = copy->FindChild("Frame/Title");
    EXPECT_EQ(copy->Name(), "Shop(Clone)");
    EXPECT_EQ(copy->Find<Probe>()->color, Color(0, 1, 0));
    // References to parts now lead to the copy's own title, while the one written with "@" still
    // leads to the shared template.
    EXPECT_TRUE(copy->Find<Probe>()->other == title);
    EXPECT_TRUE(copy->Find<Probe>()->links[0].probe == title->Find<Probe>());
    EXPECT_TRUE(title->Find<Probe>()->other == Resources::Instance().Load<SceneObject>("Kit/Card"));
    // The title's own 1, 2 is added to the 10, 0 at which the copy was placed.
    EXPECT_EQ(title->Position(), Vector3(11, 2, 0));
}

// A faulty template loads as nothing and logs exactly one error, which begins with the file and
// goes on to the object and member at fault.
TEST_F(SceneTest, AFaultyTemplateGivesOneErrorThatNamesTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"name\" 1}", "line 2, column 10: Missing a colon"},
        {"[]", "expected an object"},
        {R"({"children": [{"name": "A", "Porbe": {}}]})", "/A: Porbe: unknown component"},
        {R"({"children": [{"name": "A", "Probe": {"tga": 1}}]})", "/A: Probe.tga: unknown member"},
        {R"({"Probe": {"links": [{}, {"probe": "Nobody"}]}})", "Probe.links[1].probe: there is no object \"Nobody\""},
        {R"({"Probe": {"color": "greenish"}})", "Probe.color: \"greenish\" is not a colour"},
        {R"({"children": [{"name": "A", "extends": "Absent"}]})", "A: Absent.json: there is no such file"},
        {R"({"extends": "SELF"})", "extends itself"},
        {R"({"Probe": {"other": "@SELF"}})", "refers to itself"},
    };
    int number = 0;
    for (const auto& [text, expected] : cases) {
        // Each case gets a path of its own, Bad1, Bad2 and so on, so no case meets what was loaded
        // for another. SELF becomes that path, which lets a template extend or refer to itself.
        const std::string path = Format("Bad{0}", ++number);
        Provide(path, ReplaceAll(text, "SELF", path));
        EXPECT_FALSE(Resources::Instance().Load<SceneObject>(path));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(testing::StartsWith(path + ".json: "), HasSubstr(expected))));
    }
    // A path can't climb out of the resources with "..".
    EXPECT_FALSE(Resources::Instance().Exists("../CMakePresets"));
}

TEST_F(SceneTest, ARestingComponentGetsNoLateUpdateUntilItIsWokenAndThenOnlyOne) {
    // b wakes a after a has gone to rest in the same pass, and c is woken only by moves.
    LoadScene(R"({"name": "A", "Sleeper": {"tag": "a"}}, {"name": "B", "Sleeper": {"tag": "b", "wakes": "A"}},
                 {"name": "C", "Sleeper": {"tag": "c"}})");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "a b c");
    RunFrames(2);
    // a runs in the first of the two frames and then rests; in the second, nobody is awake.
    EXPECT_EQ(TakeNotes(), "a") << "Woken on its way to rest, it comes once more";

    At("B")->Find<Sleeper>()->Wake();
    At("C")->SetLocalPosition({1, 0, 0});
    RunFrames(2);
    // b and c run in the first frame. b wakes a when a's turn in that pass is over, so a follows
    // in the second.
    EXPECT_EQ(TakeNotes(), "b c a");
    At("C")->SetLocalPosition({1, 0, 0});
    RunFrames();
    EXPECT_EQ(TakeNotes(), "") << "Set to where it is, it has not moved";

    At("C")->SetActive(false);
    At("C")->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "c") << "Enabled again, it is awake";
}

TEST_F(SceneTest, ReparentingKeepsThePlacementAskedFor) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({10, 0, 1});
    parent->SetLocalScale({2, 2});
    parent->SetLocalRotation(90);
    const auto child = SceneObject::Create("Child");
    child->SetLocalPosition({10, 4, 0});

    child->SetParent(parent.Get(), Keep::World);
    // The child stays 4 above the parent in the world. Turned back by 90 degrees that is 4 to the
    // right, halved by the scale of 2 it is 2, and the depth is 0 - 1 = -1.
    EXPECT_EQ(child->LocalPosition(), Vector3(2, 0, -1));
    EXPECT_EQ(child->Scale(), Vector2(1, 1));
    parent->SetLocalRotation(0);
    // With the turn gone, 2 to the right at scale 2 gives 10 + 4 = 14.
    EXPECT_EQ(child->Position(), Vector3(14, 0, 0));
    // Keeping the local placement lets the child jump: its 2, 0, -1 now counts from the world's
    // origin.
    child->SetParent(nullptr, Keep::Local);
    EXPECT_EQ(child->Position(), Vector3(2, 0, -1));
}

TEST_F(SceneTest, ABackgroundLoadWaitsForLeaveAndSparesKeptObjects) {
    LoadScene(R"({"name": "Kept"}, {"name": "Old"})");
    At("Kept")->KeepAcrossScenes();
    Provide("Scenes/Next", R"({"children": [{"name": "New"}]})");

    const Ref<SceneLoad> load = Scene::Instance().LoadInBackground("Next");
    // Must come before the first frame, or the load could finish and swap the scenes by itself.
    load->AllowActivation(false);
    RunFrames(2);
    EXPECT_LT(load->Progress(), 0.9f);
    RunFrames(10);
    // Held back, the load stops at 0.9 however many frames pass, and the old scene stays in place.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(At("Old"));

    load->AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load->IsDone() && At("Kept") && At("New") && !At("Old"));

    Scene::Instance().Load("Absent");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("Scenes/Absent.json: there is no such file"));
    // A scene that can't be loaded leaves the present one standing.
    EXPECT_TRUE(At("New"));
}

class RoutineTest : public EngineTest {
protected:
    RoutineHandle Start(Routine routine) { return host->StartRoutine(nullptr, std::move(routine)); }

    // Takes its arguments by value, because the coroutine goes on after the caller's temporaries
    // are gone.
    static Routine NoteAfter(Wait wait, std::string line) {
        co_await wait;
        Note(line);
    }

    // Held weakly, so that the test itself does not keep the host alive after destroying it.
    Weak<Component> host = SceneObject::Create("Host")->Add<Component>();
};

TEST_F(RoutineTest, WaitsEndOnTheirOwnClocksInStartOrder) {
    // With the scale at 0 the game's clock stands still: waits for seconds above 0 and for fixed
    // steps can't end, while real time and frames go on.
    App().Time().SetScale(0);
    Start(NoteAfter(Seconds(0.5), "scaled"));
    Start(NoteAfter(EndOfFrame(), "end"));
    Start(NoteAfter(RealSeconds(0.5), "real"));
    Start(NoteAfter(Seconds(0), "zero"));
    Start(NoteAfter(NextFrame(), "frame"));
    Start(NoteAfter(FixedStep(), "fixed"));
    EXPECT_EQ(TakeNotes(), "");
    RunFrames();
    // "zero" and "frame" come in the order they were started; "end" was started before both but
    // waits for the frame to close.
    EXPECT_EQ(TakeNotes(), "zero frame end");
    RunFor(1);
    EXPECT_EQ(TakeNotes(), "real");
    App().Time().SetScale(1);
    // At sixty frames a second the half second takes 30 frames, so it is still open after 29.
    RunFrames(29);
    EXPECT_EQ(TakeNotes(), "fixed");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "scaled");
}

// The reference lives in the coroutine's frame, so the object lasts just as long as the routine
// does.
Routine HoldAndWait(Ref<Object> held) {
    co_await Seconds(1);
    Note(held->ToString());
}

TEST_F(RoutineTest, ARoutineEndsWithItsHostsObjectButNotWhenTheHostIsDisabled) {
    // Disabling only the component does not stop its routines; switching its object off, as below,
    // ends them at once.
    host->SetEnabled(false);
    Start(NoteAfter(NextFrame(), "disabled"));
    RunFrames();

    const RoutineHandle blinked = Start(NoteAfter(NextFrame(), "blinked"));
    host->Node().SetActive(false);
    host->Node().SetActive(true);
    EXPECT_FALSE(blinked.IsRunning());

    Ref<Object> argument = New<Object>();
    const Weak<Object> watched = argument;
    // Moving the argument in leaves the routine as its only owner, so `watched` going empty proves
    // that the ended routine was freed.
    const RoutineHandle orphan = Start(HoldAndWait(std::move(argument)));
    host->Node().Destroy();
    RunFor(2);
    EXPECT_EQ(TakeNotes(), "disabled");
    EXPECT_FALSE(watched);
    // Stopping a routine that has already ended must do nothing.
    orphan.Stop();
}

Routine HideAfterAFrame(Ref<SceneObject> target) {
    co_await NextFrame();
    target->SetActive(false);
}

// Both routines are due in the same pass. The first switches off the second one's host, so the
// second must be dropped though its wait is over.
TEST_F(RoutineTest, ARoutineWhoseHostGoesEarlierInTheSamePassDoesNotGoOn) {
    const auto other = SceneObject::Create("Other")->Add<Component>();
    Start(HideAfterAFrame(&other->Node()));
    other->StartRoutine(nullptr, NoteAfter(NextFrame(), "after its host went"));
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "");
}

Routine Fail() {
    co_await NextFrame();
    throw Exception("Boom");
}

// Takes a pointer because the handle is assigned only after Start() returns; the routine reads it
// a frame later.
Routine Nest(const RoutineHandle* self) {
    try {
        // A failure in an awaited routine is thrown here, to the one that waits, and is not logged
        // once caught.
        co_await Fail();
    } catch (const Exception&) {
        Note("caught");
    }
    // Stopping itself does not cut the code short: it runs on to the next co_await and is not
    // resumed from there.
    self->Stop();
    Note("stopped");
    co_await NextFrame();
    Note("never");
}

TEST_F(RoutineTest, AFailureEndsOneRoutineAndARoutineMayStopItself) {
    RoutineHandle self;
    Start(Fail());
    self = Start(Nest(&self));
    RunFrames(3);
    EXPECT_EQ(TakeNotes(), "caught stopped");
    EXPECT_THAT(TakeErrors(), ElementsAre("Boom"));
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsBeatUntilItsObjectIsGone) {
    int calls = 0;
    RoutineScheduler::Instance().CallRepeatedly(1, 0.11, {host, [&] { ++calls; }});
    RunFor(12.05);
    // The first call comes after 1 second and 100 more follow by 1 + 100 × 0.11 = 12. Rounding
    // each beat up to whole frames, 7 instead of 6.6, would give only 95.
    EXPECT_EQ(calls, 101);
    host->Destroy();
    RunFor(1);
    EXPECT_EQ(calls, 101);
}

} // namespace
} // namespace ostrel
