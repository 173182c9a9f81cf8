/*
 * Checks how long reference-counted objects live and who can still reach them. A Bell raises an
 * event whose handler may drop the last reference to that same bell, and its long log makes the
 * rest of Ring touch heap memory. Several cases drop a reference, run frames and look at what is
 * left, because an object goes with the frame and not with its last reference.
 */
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

struct Bell : Object {
    void Ring() {
        Rung();
        log += "still here";
    }
    void Hear() { ++heard; }

    Event<> Rung;
    std::string log = "a text too long to be stored inside the string itself: ";
    int heard = 0;
};

using Lifetime = EngineTest;

TEST_F(Lifetime, AnObjectReleasedInItsOwnNotificationIsGoneAtOnceButFreedWithTheFrame) {
    Ref<Bell> bell = New<Bell>();
    const Weak<Bell> weak = bell;
    const int alive = Object::LiveCount();
    bell->Rung.Add([&] { bell = nullptr; });

    weak->Ring();
    EXPECT_FALSE(weak);
    EXPECT_THROW(weak->Ring(), InvalidOperationError);
    // Ring appended to the log after the last reference went, so the count may fall only once the
    // frame ends.
    EXPECT_EQ(Object::LiveCount(), alive);
    RunFrames();
    EXPECT_EQ(Object::LiveCount(), alive - 1);
}

TEST_F(Lifetime, AReferenceTakenAfterTheLastOneWentKeepsTheObject) {
    Ref<Bell> bell = New<Bell>();
    Bell* self = bell.Get();
    bell = nullptr;
    // A bare pointer holds no reference, so this works only because no frame has ended since the
    // release.
    bell = self;
    RunFrames();
    bell->Ring();
    EXPECT_TRUE(Weak<Bell>(bell));
}

TEST_F(Lifetime, ASubscriberThatDiedIsSkipped) {
    const auto bell = New<Bell>();
    const auto survivor = New<Bell>();
    int lambdaCalls = 0;
    {
        const auto listener = New<Bell>();
        bell->Rung.Add(listener, &Bell::Hear);
        bell->Rung.Add(listener, [&] { ++lambdaCalls; });
    }
    bell->Rung.Add(survivor, &Bell::Hear);
    RunFrames();
    bell->Ring();
    EXPECT_EQ(survivor->heard, 1);
    EXPECT_EQ(lambdaCalls, 0);
}

TEST_F(Lifetime, AnEventCallsASnapshotAndRemovesOneEqualHandler) {
    const auto bell = New<Bell>();
    const auto removed = New<Bell>();
    const auto added = New<Bell>();
    bell->Rung.Add([&] {
        bell->Rung.Remove(removed, &Bell::Hear);
        bell->Rung.Add(added, &Bell::Hear);
    });
    bell->Rung.Add(removed, &Bell::Hear);
    // Two equal entries: the first Ring calls both from its snapshot (2) while Remove takes one
    // away. The second calls the one left, although it is removed during that same call (3).
    bell->Rung.Add(removed, &Bell::Hear);

    bell->Ring();
    EXPECT_EQ(removed->heard, 2);
    EXPECT_EQ(added->heard, 0);
    bell->Ring();
    EXPECT_EQ(removed->heard, 3);
    EXPECT_EQ(added->heard, 1);
}

struct Keeper : Object, Service<Keeper> {
    Ref<Bell> bell = New<Bell>();
};

struct Sleeper : Component {
    // The parameter holds a reference to the bell while the routine sleeps, so a restart has to
    // drop the routine too.
    Routine Sleep(Ref<Bell> held) {
        co_await Seconds(1000);
        held->Ring();
    }
    void OnStart() override { StartRoutine(Sleep(Keeper::Instance().bell)); }
};

TEST_F(Lifetime, NothingOfOneApplicationReachesTheNext) {
    Keeper::Instance().bell->Hear();
    SceneObject::Create("Sleeper")->Add<Sleeper>()->Node().KeepAcrossScenes();
    RunFrames();

    Restart(); // Fails the test if any object is left.
    EXPECT_EQ(Keeper::Instance().bell->heard, 0);
}

} // namespace
} // namespace ostrel
