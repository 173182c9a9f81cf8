/*
 * Checks which animation a keeper shows, and whether mirrored, as the binder is told about
 * movement, direction and tasks. The tests call the binder's setters directly and don't go through
 * a model. Pose sums up the result in one string: the animation of the figure found under the
 * keeper, followed by a mark if the keeper's horizontal scale is negative.
 */
#include "client/presentation/figures/NPCBinder.h"

#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/animation/SkeletonViews.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

class NPCBinderTest : public InterfaceTest {
protected:
    Ref<SkeletonRenderer> Shown() const { return keeper->FindInChildren<SkeletonRenderer>(); }
    std::string Pose() const { return Shown()->AnimationName() + (keeper->LocalScale().x < 0 ? " mirrored" : ""); }

    Weak<SceneObject> keeper = Spawn(R"({"DataContext": {},
        "NPCBinder": {"statePath": "A", "taskPath": "B", "inworkPath": "C", "finishFoodPath": "D",
                      "front": "Front", "back": "Back"},
        "children": [{"name": "Front", "SkeletonRenderer": {"rig": "Skeleton/Keepers/Peter_Front"}},
                     {"name": "Back", "SkeletonRenderer": {"rig": "Skeleton/Keepers/Peter_Back"}}]})");
    Weak<NPCBinder> binder = keeper->Find<NPCBinder>();
};

TEST_F(NPCBinderTest, AKeeperFacesWhereTheyWalk) {
    binder->SetNpcState(HumanMoveState::Walk);
    // A y below zero gives the ZhengCe walk, and zero or more the BeiCe one, as (-1, 0) shows. The
    // two mirror in opposite directions: ZhengCe when x is positive, BeiCe when it is negative.
    const List<std::pair<Vector2, std::string>> cases{{{-1, -1}, "Walk_ZhengCe"},
                                                      {{1, -1}, "Walk_ZhengCe mirrored"},
                                                      {{1, 1}, "Walk_BeiCe"},
                                                      {{-1, 0}, "Walk_BeiCe mirrored"}};
    for (const auto& [direction, pose] : cases) {
        binder->SetDirection(direction);
        EXPECT_EQ(Pose(), pose);
    }
}

TEST_F(NPCBinderTest, EachTaskHasItsPoseAndCookingEndsAtTheSignal) {
    const List<std::pair<HumanTaskType, std::string>> cases{
        {HumanTaskType::Uproot, "Cleaning_ZhengCe"},         {HumanTaskType::Fix, "Saving_ZhengCe"},
        {HumanTaskType::CombineLandscape, "Saving_ZhengCe"}, {HumanTaskType::Feed, "Feeding_BeiCe mirrored"},
        {HumanTaskType::FixedDisplayZone, "Cleaning_BeiCe"}, {HumanTaskType::FeedOrderDoing, "Work_BeiCe mirrored"}};
    // No direction is set here, so the facing and the mirroring come from the task alone.
    for (const auto& [task, pose] : cases) {
        binder->SetNpcTask(task);
        binder->SetNpcInWork(true);
        EXPECT_EQ(Pose(), pose);
    }
    // The signal ends the last task of the list. The keeper goes idle but keeps the side and the
    // mirroring of that task.
    binder->SetTriggerEvent({});
    EXPECT_EQ(Pose(), "Idle_BeiCe mirrored");
}

TEST_F(NPCBinderTest, ASecondFadeTakesOverFromTheFirst) {
    binder->SetAlpha(0, 1);
    RunFor(0.45);
    // After 0.45 of a fade from 1 to 0 the value should be near 0.55, which the tolerance around
    // 0.5 allows.
    EXPECT_NEAR(Shown()->Alpha(), 0.5f, 0.11f);
    binder->SetAlpha(0.8f, 0.2f);
    // Long enough for the first fade to reach 0 if it were still running, so an exact 0.8 shows
    // that it was dropped.
    RunFor(1);
    EXPECT_EQ(Shown()->Alpha(), 0.8f);
}

} // namespace
} // namespace ostrel
