/*
 * Checks work that runs later than it is asked for: updates per frame, timed intervals, queued
 * events, asynchronous loads and pooled objects. Callbacks append words to one string and each
 * test runs frames between its steps, so the string shows what ran and in which order. The
 * components under test sit on one services object, where the updater is added before a test
 * begins.
 */
#include "engine/core/Reflect.h"
#include "framework/dispatch/AsyncController.h"
#include "framework/dispatch/TimeController.h"
#include "framework/dispatch/UpdateMono.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "framework/utility/ObjectPool.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

class DispatchTest : public EngineTest {
protected:
    DispatchTest() { services->Add<UpdateMono>(); }

    Action Say(std::string word) {
        return [this, word] { said += word; };
    }
    // Empties the record as well, so each check sees only what was said since the last one.
    std::string Take() { return std::exchange(said, {}); }

    Weak<SceneObject> services = SceneObject::Create("Services");
    std::string said;
};

TEST_F(DispatchTest, AKeyIsHeldUntilThePassAfterItsRemoval) {
    UpdateMono::RegisterLateUpdate("key", Say("L"));
    UpdateMono::RegisterUpdate("key", Say("a"));
    UpdateMono::RegisterUpdate("key", Say("b"));
    UpdateMono::RegisterUpdate("adder", [&] { UpdateMono::RegisterUpdate("added", Say("n")); });
    RunFrames(2);
    // The first frame gives a and L, the second a, n and L. The second work under a held key is
    // refused, a late update may use the same key as an update, and work added during a pass waits
    // for the next.
    EXPECT_EQ(Take(), "aLanL");

    UpdateMono::UnRegisterUpdate("key");
    // Refused as well: the removal is carried out by the next pass, and until then the key counts
    // as taken.
    UpdateMono::RegisterUpdate("key", Say("c"));
    RunFrames();
    EXPECT_EQ(Take(), "nL");
}

TEST_F(DispatchTest, WorkWhoseObjectIsGoneGivesUpItsKey) {
    // The owner is a temporary that dies with this statement. Its work never runs and the key is
    // free for the next registration.
    UpdateMono::RegisterUpdate("key", {New<Object>(), Say("dead")});
    Ref<Object> owner = New<Object>();
    UpdateMono::RegisterUpdate("key", {owner, Say("a")});
    RunFrames();
    owner = nullptr;
    // Accepted without any removal, because the owner of the old work is gone.
    UpdateMono::RegisterUpdate("key", Say("b"));
    RunFrames();
    EXPECT_EQ(Take(), "ab");
}

TEST_F(DispatchTest, IntervalsFollowTheirClocks) {
    const auto time = services->Add<TimeController>();
    UpdateMono::RegisterUpdate("scaled", Say("s"), TimeSpan::FromSeconds(0.49));
    UpdateMono::RegisterUpdate("real", Say("r"), TimeSpan::FromSeconds(0.49), true);
    UpdateMono::RegisterInterval("random", Say("i"), 0.7f, 0.9f);
    time->SetTimeScale("slow", 0.5f);
    time->SetTimeScale("pause", 0);
    RunFor(1.1);
    // A scale of 0 stops scaled time, while the real clock passes 0.49 and 0.98 within 1.1
    // seconds.
    EXPECT_EQ(Take(), "rr");
    time->RemoveTimeScale("pause");
    // At half speed this is 0.925 scaled seconds: enough for 0.49 but not for 0.98, and enough for
    // one random wait of 0.7 to 0.9 but not for two.
    RunFor(1.85);
    const std::string calls = Take();
    EXPECT_EQ(std::ranges::count(calls, 's'), 1);
    EXPECT_EQ(std::ranges::count(calls, 'i'), 1);
}

TEST_F(DispatchTest, AnAutoRemoveEntryRunsOnceMoreAndAThrowEndsThePass) {
    UpdateMono::RegisterAutoRemoveUpdate(
        "key", Say("run "), {}, [] { return true; }, Say("removed"));
    UpdateMono::RegisterUpdate("thrower", [] {
        // Comes before the throw, so that the work fails in one frame only.
        UpdateMono::UnRegisterUpdate("thrower");
        throw Exception("Boom");
    });
    RunFrames();
    // The throw ended the pass before the auto-remove entry had its turn, although that was
    // registered first.
    EXPECT_EQ(Take(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Boom")));
    RunFrames(2);
    // The condition held from the start, yet the work runs one time before it is removed.
    EXPECT_EQ(Take(), "run removed");
}

TEST_F(DispatchTest, OnceListenersGoOnlyAfterTheyWereCalled) {
    const auto events = services->Add<EventManager>();
    const EventDelegate<NewLevelReached> second = [&](const NewLevelReached& event) {
        said += std::to_string(event.levelNumber);
    };
    EventDelegate<NewLevelReached> first = [&](const NewLevelReached&) {
        said += "first";
        events->RemoveListener(first);
        events->AddListenerOnce(second);
    };
    // With nobody listening the event is not queued, and the result says so.
    EXPECT_FALSE(events->QueueEvent(NewLevelReached{{}, 0}));
    events->AddListener(first);
    events->AddListenerOnce(first);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(events->QueueEvent(NewLevelReached{{}, level}));
    }
    EXPECT_EQ(Take(), "");
    RunFrames();
    // All three events are handled in one frame. The first calls its listener a single time
    // despite the two registrations, the second goes to the listener added meanwhile, and the
    // third finds none.
    EXPECT_EQ(Take(), "first2");
    EXPECT_FALSE(events->HasListener(second));
}

TEST_F(DispatchTest, ANestedDispatchLeavesTheOuterOneAlone) {
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    dispatcher.RegisterEvent(EventName::Maintaining, [&] { dispatcher.Dispatch(EventName::MaintainEnd); });
    dispatcher.RegisterEvent(EventName::Maintaining, Say("outer"));
    dispatcher.RegisterEvent(EventName::MaintainEnd, Say("inner "));
    dispatcher.Dispatch(EventName::Maintaining);
    // The inner dispatch runs to its end first; then the outer one goes on with its remaining
    // listener.
    EXPECT_EQ(Take(), "inner outer");
}

TEST_F(DispatchTest, AResourceLoadIsDoneByALaterFrame) {
    Resources::Instance().Provide("Thing", "{}");
    const auto load = New<ResourceLoadOperation>("Thing", SceneObject::StaticType());
    const auto all = New<WaitAllOperation>(List<Ref<BaseOperation>>{load});
    AsyncController::Instance()->AddRange({load, all});
    RunFrames();
    EXPECT_FALSE(all->IsDone());
    RunFrames();
    EXPECT_TRUE(all->IsDone());
    // The JSON has no name in it, so the object is called after its resource.
    EXPECT_EQ(load->Result<SceneObject>()->Name(), "Thing");
}

TEST_F(DispatchTest, APoolKeepsUpToItsCapacityAndDestroysTheRest) {
    const auto pool = services->Add<ObjectPool>();
    const auto spark = New<SceneObject>("Spark");
    pool->RegisterTemplate(*spark, 1, true, 2);
    List<Weak<SceneObject>> copies;
    // The references are weak, so a destroyed copy turns false and is not counted.
    const auto living = [&] { return std::ranges::count_if(copies, [](const auto& copy) { return bool(copy); }); };
    for (int i = 0; i < 4; ++i) {
        copies.Add(pool->GetFreeObject(*spark));
    }
    // Copy 0 is handed back twice but takes one place. With copy 1 it fills the capacity of 2, so
    // copy 2 is destroyed, and copy 3, still in use, makes three alive.
    for (const int index : {0, 0, 1, 2}) {
        pool->SetFreeObject(*copies[index]);
    }
    RunFrames();
    EXPECT_EQ(living(), 3);
    EXPECT_TRUE(pool->GetFreeObject(*spark) == copies[0]);
    pool->SetFreeObject(*copies[0]);

    pool->ReleaseInstance(*spark);
    // A copy still in use may come back after the release. It takes two frames until no copy is
    // left.
    pool->SetFreeObject(*copies[3]);
    RunFrames();
    EXPECT_EQ(living(), 1);
    RunFrames();
    EXPECT_EQ(living(), 0);

    pool->RegisterTemplate(*spark, 0, false, 1);
    // No copies were made ahead and the pool may not grow, so there is nothing to hand out.
    EXPECT_FALSE(pool->GetFreeObject(*spark));
}

} // namespace
} // namespace ostrel
