/*
 * Drives entities that are spawned straight into the scene, and follows how they hold and free
 * cells, which of them may merge, and how a walker strolls. Place builds each one from a scene
 * description at the centre of a cell, and Registered then reads the grid layer to see who
 * occupies it. Play must come first, since both rely on the map.
 */
#include "client/tilemap/SampleEntities.h"
#include "support/BoardTest.h"

namespace ostrel {
namespace {

/// Entities that a scene places on the empty board, without the server.
class LocalEntityTest : public BoardTest {
protected:
    // Doubled braces are literal ones for Format, and the numbered slots take the centre,
    // component name, id and extra fields. The extra text lands right after the closing brace of
    // tileMapEntityData, inside the component, so it must begin with a comma or be empty.
    template <class Kind>
    Ref<Kind> Place(std::string_view kind, int x, int y, std::string_view more = {}) {
        const Vector3 center = Map().EntityCellCenter(At(x, y));
        const Weak<SceneObject> made = Spawn(Format(R"({{"position": [{0}, {1}],
            "BoxCollider": {{"size": [0.6, 0.4]}},
            "{2}": {{"tileMapEntityData": {{"itemID": "Sample", "instanceID": {3}, "initInteractionEvent": "Put"}}{4}}}}})",
                                                    center.x, center.y, kind, 900 + ++placed, more),
                                             Map().entityObjRoot.Get());
        return made->Find<Kind>();
    }

    // Gives the instance id that the layer holds for a board cell, 0 when nobody stands there.
    static int64_t Registered(int x, int y) { return GridInformationSimplify::Instance()->InstanceAt(At(x, y)); }

    // Raised before use, so ids run from 901 and differ within a test.
    int placed = 0;
};

TEST_F(LocalEntityTest, ADraggedEntityFreesItsCellAndTakesTheOneThatItIsPutOn) {
    Play({});
    const Ref<HeartEntity> heart = Place<HeartEntity>("HeartEntity", 1, 1);
    const int64_t id = heart->Data().instanceID;
    EXPECT_EQ(Registered(1, 1), id);

    Carry(PointOf(1, 1), PointOf(7, 1));
    EXPECT_TRUE(heart->Data().beDrag);
    EXPECT_EQ(Registered(1, 1), 0) << "held, it stands nowhere";
    Release();
    RunFrames(2);
    EXPECT_EQ(Registered(1, 1), id) << "the path is no place for it: it goes back";
    EXPECT_EQ(heart->Data().MemoryPosInt(), At(1, 1));

    DragAndSettle(PointOf(1, 1), PointOf(4, 2));
    EXPECT_EQ(Registered(1, 1), 0);
    EXPECT_EQ(Registered(4, 2), id);
    EXPECT_LT(Distance(heart->Node().Position(), Map().EntityCellCenter(At(4, 2))), 0.001f);
}

TEST_F(LocalEntityTest, HeartsOfOneTypeCouldMergeAndAWalkerNever) {
    Play({});
    const Ref<HeartEntity> red = Place<HeartEntity>("HeartEntity", 0, 0, R"(, "heartType": "Heart_2")");
    const Ref<HeartEntity> alsoRed = Place<HeartEntity>("HeartEntity", 1, 0, R"(, "heartType": "Heart_2")");
    const Ref<HeartEntity> blue = Place<HeartEntity>("HeartEntity", 2, 0, R"(, "heartType": "Heart_3")");
    const Ref<HumanSample> walker = Place<HumanSample>("HumanSample", 3, 0);
    EXPECT_TRUE(red->CanMerge(*alsoRed));
    EXPECT_FALSE(red->CanMerge(*blue));
    EXPECT_FALSE(red->CanMerge(*walker));
    EXPECT_FALSE(walker->CanMerge(*walker));
}

TEST_F(LocalEntityTest, AWalkerStrollsAndLosesItsWayWhenPickedUp) {
    Play({});
    // With a WanderProbability of 0 the test starts the stroll itself by calling Wander, and the
    // way can be expected to stay empty after the drop.
    const Ref<HumanSample> walker =
        Place<HumanSample>("HumanSample", 3, 3, R"(, "humanData": {"WanderSpeed": 1, "WanderProbability": 0})");
    // A goal under the clouds has no way to it, and is tried again.
    ASSERT_TRUE(RunUntil(
        [&] {
            walker->Wander();
            return !walker->Human().WayNodes.IsEmpty();
        },
        5));
    RunFor(0.5);
    EXPECT_NE(walker->Data().worldPos, Map().EntityCellCenter(At(3, 3)));

    // The walker has left the centre of its cell, so the press aims at where it is now.
    Carry(Map().mapCamera->WorldToScreen(walker->Node().Position()), PointOf(5, 5));
    EXPECT_TRUE(walker->Human().WayNodes.IsEmpty());
    Release();
    RunFor(1);
    EXPECT_TRUE(walker->Human().WayNodes.IsEmpty()) << "it rests until its next stroll";
    EXPECT_EQ(Registered(5, 5), walker->Data().instanceID);
}

} // namespace
} // namespace ostrel
