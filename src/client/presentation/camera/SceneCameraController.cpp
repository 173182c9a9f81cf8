/*
 * Moves and zooms the scene camera by pinch, drag, follow and timed glides, and keeps its view
 * inside bounds. Input events and public calls mostly record a wish in state, targets or flags;
 * OnLateUpdate then carries it out once a frame. Its order matters: size changes come first, then
 * the bounds that depend on the size, then following and dragging. A focus glide may lead to
 * ResumeSize, which waits and then glides back to the saved size.
 */
#include "client/presentation/camera/SceneCameraController.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasHitTester.h"
#include "framework/utility/MathUtility.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

constexpr int backgroundPixels = 512;
constexpr float maxSizeDuration = 0.2f;
constexpr float sizeTolerance = 0.001f;

} // namespace

OSTREL_REFLECT(SceneCameraController) {
    OSTREL_FIELDS(bounds, sceneCamera, sizeFollowSpeed, sizeRange, zoomMoveMultiple, itemsMask, rtt, followSpeed,
                  resumeWaitTime, debugMode, yMin, graphicRaycaster, disableInput);
    OSTREL_READ_ONLY(State);
}

void SceneCameraController::OnCreate() {
    SetInstance(this);
    if (!rtt) {
        rtt = New<RenderTarget>(backgroundPixels, backgroundPixels);
        rtt->SetName("BackgroundRTT");
    }
}

void SceneCameraController::OnStart() {
    // Starts the zoom target at the present size; otherwise StepZoom would pull the camera towards
    // another size without a pinch.
    targetCameraScale = sceneCamera->Size();
    KeepInBounds();
}

SceneObject& SceneCameraController::CameraNode() const {
    return sceneCamera->Node();
}

void SceneCameraController::OnLateUpdate() {
    const float delta = App().Time().Delta();
    if (state == CameraState::FocusEffect) {
        StepFocus();
    } else if (state == CameraState::ResumeSize) {
        resumeTimer += delta;
        if (resumeTimer > resumeWaitTime) {
            ResumeCameraSize();
        }
    }
    if (MayZoom()) {
        StepZoom();
    }
    if (std::exchange(markBoundsDirty, false)) {
        KeepInBounds();
    }
    // Read after the bounds correction but before following. Pan starts from this value, so in a
    // frame with a drag the drag replaces the follow step.
    const Vector3 position = CameraNode().Position();
    if (state == CameraState::Follow) {
        CameraNode().SetPosition(Lerp(position, followPosition, delta * followSpeed));
    }
    if (std::exchange(isDraging, false)) {
        Pan(position);
    }
}

// The lerp starts from the current values, not the initial ones, so the glide closes in faster
// than linearly. With a duration of 0.2 and steps of 0.05, the shares are 0.25, 0.5, 0.75 and 1 of
// what remains at that moment.
void SceneCameraController::StepFocus() {
    FocusEffectConfig& focus = focusEffectConfig;
    focus.effectTimer += App().Time().Delta();
    markBoundsDirty = true;
    if (focus.effectTimer <= focus.effectDuration) {
        const float share = InverseLerp(0, focus.effectDuration, focus.effectTimer);
        CameraNode().SetPosition(Lerp(CameraNode().Position(), focus.targetPosition, share));
        sceneCamera->SetSize(Lerp(sceneCamera->Size(), focus.targetCameraSize, share));
        return;
    }
    CameraNode().SetPosition(focus.targetPosition);
    sceneCamera->SetSize(focus.targetCameraSize);
    // Without this, StepZoom would take the camera back to the size wanted before the glide once
    // the state is Idle.
    targetCameraScale = focus.targetCameraSize;
    state = std::exchange(autoResumeCamera, false) ? CameraState::ResumeSize : CameraState::Idle;
    resumeTimer = 0;
}

bool SceneCameraController::MayZoom() const {
    if (state != CameraState::Idle || disableInput) {
        return false;
    }
    return debugMode || (ScreenManagerEx::Instance()->GetPeekStateName() == ScreenStates::MainMenu &&
                         MessageBoxManager::Instance()->CurrentOpenMSG().empty());
}

// A closing pinch enlarges the view: at size 5, a pinch of 100 with a multiple of 0.01 asks for 6,
// clamped to sizeRange. Fingers held still stop the zoom, while after release it goes on towards
// the target until within sizeTolerance.
void SceneCameraController::StepZoom() {
    const float size = sceneCamera->Size();
    if (Input::Instance().IsPinching()) {
        const float pinch = Input::Instance().PinchClosed();
        if (pinch == 0) {
            return;
        }
        targetCameraScale = Clamp(size + pinch * zoomMoveMultiple, sizeRange.x, sizeRange.y);
    } else if (MathUtility::Approximately(size, targetCameraScale, sizeTolerance)) {
        return;
    }
    sceneCamera->SetSize(Lerp(size, targetCameraScale, App().Time().Delta() * sizeFollowSpeed));
    markBoundsDirty = true;
}

void SceneCameraController::KeepInBounds() {
    const Rect view = sceneCamera->View();
    const Vector3 shift = view.ShiftInto(bounds);
    CameraNode().SetPosition(CameraNode().Position() + shift);
    // The range for the camera's centre is bounds shrunk by half a view per side: bounds from 0 to
    // 100 with a view 20 wide give 10 to 90. It depends on the size, so size changes set
    // markBoundsDirty.
    cameraBounds = {bounds.min + view.Size() / 2, bounds.max - view.Size() / 2};
}

// The camera moves against the finger, so the world seems to stick to it: a drag of 2 world units
// to the right moves the camera 2 to the left, as far as cameraBounds allows.
void SceneCameraController::Pan(Vector3 from) {
    const Vector3 moved = sceneCamera->ScreenToWorld(currentScreenPos) - sceneCamera->ScreenToWorld(previousScreenPos);
    CameraNode().SetPosition({cameraBounds.Nearest((from - moved).XY()), from.z});
    previousScreenPos = currentScreenPos;
}

void SceneCameraController::Glide(FocusEffectConfig config) {
    focusEffectConfig = config;
    state = CameraState::FocusEffect;
    markBoundsDirty = true;
}

// The target is brought into bounds, then raised to yMin if lower, and keeps the camera's depth.
// Without saveCameraSize, a size saved earlier is kept, so a chain of focuses can still return to
// the size before the first. Glide has not yet changed the size when SaveCameraSize reads it.
void SceneCameraController::FocusOnTarget(FocusEffectConfig config, bool resume, bool saveCameraSize, bool maxSize) {
    const Vector2 inside = bounds.Nearest(config.targetPosition.XY());
    config.targetPosition = {inside.x, std::max(inside.y, yMin), CameraNode().Position().z};
    config.effectTimer = 0;
    Glide(config);
    if (maxSize) {
        originalCameraSize = sizeRange.y;
    } else if (saveCameraSize || originalCameraSize == 0) {
        SaveCameraSize();
    }
    cameraResized = true;
    autoResumeCamera = resume;
}

// Restores the size but not the place, as the glide targets the current position. Clearing
// cameraResized makes a second call do nothing until another focus.
void SceneCameraController::ResumeCameraSize(float duration, float timer) {
    if (std::exchange(cameraResized, false)) {
        autoResumeCamera = false; // Else it would wait for good to undo a resize that is already undone.
        Glide({duration, originalCameraSize, CameraNode().Position(), timer});
    }
}

void SceneCameraController::MaxCameraSize() {
    Glide({maxSizeDuration, sizeRange.y, CameraNode().Position()});
}

void SceneCameraController::SaveCameraSize() {
    originalCameraSize = sceneCamera->Size();
}

// Stores the place for ResumeCamera. A second call before that one would store the origin instead.
void SceneCameraController::ResetCamera() {
    cameraPos = CameraNode().Position();
    CameraNode().SetPosition({});
}

void SceneCameraController::ResumeCamera() {
    CameraNode().SetPosition(cameraPos);
}

// Copies the target's position at the time of the call, so following a moving target takes
// repeated calls. A null target or a false flag ends any state, a running glide included.
void SceneCameraController::FollowTarget(const SceneObject* target, bool flag) {
    state = flag && target ? CameraState::Follow : CameraState::Idle;
    if (state == CameraState::Follow) {
        followPosition = target->Position();
    }
}

// Draws the scene without the itemsMask layers into rtt. The camera stays on until the next frame
// so that it can draw, then FinishBackground turns it off. ResumeCameraCullMask brings back the
// layers and the camera.
void SceneCameraController::RenderRTTBackground() {
    sceneCamera->SetLayerMask(sceneCamera->LayerMask() & ~itemsMask);
    sceneCamera->SetTarget(rtt);
    TimeService::Instance()->StartTask(this, FinishBackground());
}

Routine SceneCameraController::FinishBackground() {
    co_await NextFrame();
    sceneCamera->SetTarget(nullptr);
    sceneCamera->SetEnabled(false);
}

void SceneCameraController::ResumeCameraCullMask() {
    sceneCamera->SetLayerMask(sceneCamera->LayerMask() | itemsMask);
    sceneCamera->SetEnabled(true);
    sceneCamera->SetTarget(nullptr);
}

void SceneCameraController::OnBeginDrag(PointerEvent& event) {
    if (disableInput) {
        return;
    }
    beginDrag = true;
    previousScreenPos = event.position;
    EnableHitTesters(false);
}

// Just notes the latest position; several events in one frame become a single Pan from the
// previous one. More than one touch is left to the pinch.
void SceneCameraController::OnDrag(PointerEvent& event) {
    const bool dragging = beginDrag && !disableInput && Input::Instance().TouchCount() <= 1;
    if (dragging && PointerDispatcher::Instance().ObjectAt(event.position)) {
        isDraging = true;
        currentScreenPos = event.position;
    }
}

void SceneCameraController::OnEndDrag(PointerEvent&) {
    // Done even with input disabled; otherwise, disabling it in mid-drag would leave the testers
    // off.
    EnableHitTesters(true);
    if (!disableInput) {
        beginDrag = false;
    }
}

void SceneCameraController::EnableHitTesters(bool enabled) const {
    for (const Weak<CanvasHitTester>& tester : graphicRaycaster) {
        tester->SetEnabled(enabled);
    }
}

} // namespace ostrel
