/*
 * Tests the map camera: how it focuses, drags and zooms within its bounds, how its view is kept
 * over a restart, and how a touch ends the visit sweep. Each test first spawns the one camera
 * setup it needs, as the fixture builds none by itself. Input and time are then fed in by hand,
 * and the checks read the camera's place, size and state.
 */
#include "client/presentation/camera/SceneCameraController.h"
#include "client/presentation/camera/VisitCameraAnimController.h"
#include "engine/animation/Animator.h"
#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

class SceneCameraTest : public InterfaceTest {
protected:
    void SpawnController() {
        // The bounds are x, y, width and height, so the map runs from -10 to 10 across and from
        // -50 to 50 upwards. The camera is given no size and starts at 3.6.
        camera = Spawn(R"({"Camera": {}, "ColliderHitTester": {"camera": "."}, "BoxCollider": {"size": [99, 99]},
            "SceneCameraController": {"sceneCamera": ".", "bounds": [-10, -50, 20, 100], "sizeRange": [2, 5],
                                      "sizeFollowSpeed": 10, "zoomMoveMultiple": 1, "debugMode": true}})")
                     ->Find<Camera>();
        controller = SceneCameraController::Instance();
    }
    void SpawnRemembered() {
        camera =
            Spawn(R"({"position": [1, 1], "UpdateMono": {}, "Camera": {}, "CameraDataRegister": {}})")->Find<Camera>();
    }
    Vector2 Place() const { return camera->Node().Position().XY(); }

    Weak<Camera> camera;
    Weak<SceneCameraController> controller;
};

TEST_F(SceneCameraTest, AFocusStopsAtTheLowestPointAndLaterGivesTheSizeBack) {
    SpawnController();
    // There is no earlier size to give back yet, so the state must stay Idle.
    controller->ResumeCameraSize();
    EXPECT_EQ(controller->State(), CameraState::Idle);

    // The target is at y -40, but the camera stops at -25.7. It still has the focus size of 2
    // after 2.4 s and is back at 3.6 by 3.1 s.
    controller->FocusOnTarget({0.5f, 2, {3, -40, 0}}, true, true, false);
    RunFor(2.4);
    EXPECT_EQ(controller->State(), CameraState::ResumeSize);
    EXPECT_THAT(Place(), IsAbout(3, -25.7f));
    EXPECT_EQ(camera->Size(), 2);
    RunFor(0.7);
    EXPECT_EQ(controller->State(), CameraState::Idle);
    EXPECT_FLOAT_EQ(camera->Size(), 3.6f);
}

TEST_F(SceneCameraTest, DraggingAndZoomingKeepTheViewInsideItsBounds) {
    SpawnController();
    // A drag of 1000 pixels asks for 10 units. At size 3.6 the view is 12.8 units wide, so its
    // middle stops at 10 - 6.4 = 3.6.
    Drag({1200, 360}, {200, 360});
    EXPECT_THAT(Place(), IsAbout(3.6f, 0));

    // At size 5 half the view is about 8.9 units wide, so the camera has to move back to about x
    // 1.1 to keep its right edge at 10.
    Input::Instance().FeedWheel(-10);
    RunFor(2);
    EXPECT_NEAR(camera->Size(), 5, 0.01f);
    EXPECT_NEAR(camera->View().max.x, 10, 0.01f);

    controller->disableInput = true;
    // This drag would pull the view to the left, away from the edge, if input were heeded.
    Drag({200, 360}, {1200, 360});
    EXPECT_NEAR(camera->View().max.x, 10, 0.01f);
}

TEST_F(SceneCameraTest, TheViewOutlastsARestartUnlessItsRecordIsDamaged) {
    SpawnRemembered();
    camera->Node().SetPosition({4, -2, 0});
    camera->SetSize(6);
    // The view is recorded while time runs, so some must pass before the restart.
    RunFor(0.6);
    Restart();
    SpawnRemembered();
    EXPECT_THAT(Place(), IsAbout(4, -2));
    EXPECT_EQ(camera->Size(), 6);

    Restart();
    // With one key gone the whole record is dropped: the place, too, falls back to the scene's own
    // (1, 1).
    Preferences::Instance().DeleteKey("CameraSize");
    SpawnRemembered();
    EXPECT_THAT(Place(), IsAbout(1, 1));
    EXPECT_EQ(camera->Size(), 3.6f);
}

TEST_F(SceneCameraTest, ATouchCutsTheVisitSweepShortButNotInItsFirstMoments) {
    const Ref<Animator> animator =
        Spawn(R"({"Animator": {"enabled": false, "graph": {"states": {"Still": {}, "Visit": {}}}},
        "VisitCameraAnimController": {"animator": ".:Animator", "animName": "Visit", "length": 4}})")
            ->Find<Animator>();
    const Ref<VisitCameraAnimController> sweep = VisitCameraAnimController::Instance();
    const auto touchAfter = [this](double seconds) {
        RunFor(seconds);
        Press({640, 360});
        Release();
    };

    sweep->Play();
    touchAfter(0.1);
    EXPECT_TRUE(sweep->IsPlaying());
    // The second touch comes about 0.5 s into the sweep and is heeded, unlike the one at 0.1 s.
    touchAfter(0.4);
    EXPECT_FALSE(sweep->IsPlaying());
    EXPECT_FALSE(animator->Enabled());

    // Played again while it plays, it starts afresh, and the touch that the first play would have heeded is early.
    sweep->Play();
    RunFor(1);
    sweep->Play();
    // This is 1.1 s after the first play but only 0.1 s after the second, so it counts as early.
    touchAfter(0.1);
    EXPECT_TRUE(sweep->IsPlaying());

    RunFor(4);
    EXPECT_FALSE(sweep->IsPlaying());
    EXPECT_FALSE(animator->Enabled());
}

} // namespace
} // namespace ostrel
