/*
 * Moves and zooms the map camera in answer to pinches, drags, items held near the screen's edge
 * and scripted calls. OnLateUpdate applies the zoom, then scrolls at the edge while an item is
 * dragged, or else lets the camera coast. Panning leaves its speed and time behind; OnEndDrag
 * judges by the time whether to coast, and UpdateInertia uses up the speed. Pans and moves are
 * clamped to cameraBounds, which depend on the size of the view. A drag that starts on a walker
 * may be handed to the item behind it, and then the camera stays out of it until the drag ends.
 */
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/tilemap/NavHuman.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tilemap/TileMapUIAutoScale.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/animation/Tween.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/dispatch/UpdateMono.h"

namespace ostrel {

namespace {

/// The camera's size at which labels have their own scale.
constexpr float labelCameraSize = 5;
constexpr float scriptedZoomSeconds = 0.3f;
/// The share of the view at each side that the menu's bars may cover.
constexpr Vector2 sightMargin{0.15f, 0.2f};
/// In world units a second.
constexpr float slowestCoasting = 1;
/// A pointer that has rested this long when it lets go throws nothing.
constexpr double restSeconds = 0.1;

/// How far a point lies in the zone at either end of 0..1: 0 at a zone's inner border, and 1 at the end.
float EdgeDepth(float point, float lowZone, float highZone) {
    // The zone's border goes in first, so that depth grows towards 0: with a zone of 0.1, a point
    // at 0.025 gives 0.75.
    if (point < lowZone) {
        return InverseLerp(lowZone, 0, point);
    }
    // Points between the two zones come here as well and give nothing above 0, which the caller
    // takes as no scrolling. With a zone of 0.1, a point at 0.95 gives 0.5.
    return InverseLerp(1 - highZone, 1, point);
}

/// A keeper or a visitor, who walk about among the items.
bool IsWalker(const SceneObject& object) {
    // An entity's own flag decides where there is one; NavHuman is looked for only when there is
    // no entity.
    const Ref<OstrelTileMapEntity> entity = object.FindInParents<OstrelTileMapEntity>();
    return entity ? entity->humman : static_cast<bool>(object.FindInParents<NavHuman>());
}

} // namespace

Vector2 TileMapGridRoot::UIScale() {
    return {TileMapUIAutoScale::Factor(), TileMapUIAutoScale::Factor()};
}

void TileMapGridRoot::OnLateUpdate() {
    // Zoom goes first, so that the scrolling below is clamped to the bounds of this frame's view.
    UpdateCameraZoom();
    if (dragEntity) {
        UpdateEdgeScroll();
    } else if (deceleration) {
        UpdateInertia();
    }
}

void TileMapGridRoot::UpdateCameraZoom() {
    const float pinch = Input::Instance().PinchClosed();
    // The first pass goes on without a pinch, because it also sets the label scale and
    // cameraBounds. If a message box or the tutorial holds it up, initCameraZoon stays false and a
    // later frame tries again.
    if (pinch == 0 && initCameraZoon) {
        return;
    }
    if (MessageBoxManager::IsAnyOpen() || disableInput || TutorialManager::Instance()->HoldsMapView()) {
        return;
    }
    const float target =
        Clamp(mapCamera->Size() + pinch * scrollSensitivity_Mobile, orthographicSizeMin, orthographicSizeMax);
    // Goes only part of the way to the target: with a scrollSpeed of 10 and a frame of 0.02 s, a
    // fifth of it. Once the pinch stops, the rest of the way is not made up.
    mapCamera->SetSize(Lerp(mapCamera->Size(), target, App().Time().Delta() * scrollSpeed));
    TileMapUIAutoScale::SetFactor(labelCameraSize / mapCamera->Size());
    UpdateCameraBounds();
    initCameraZoon = true;
}

void TileMapGridRoot::UpdateCameraBounds() {
    const Rect view = mapCamera->View();
    // Zooming out near a border can bring the view past the map, so the camera is pushed back in
    // at once.
    mapCamera->Node().SetPosition(mapCamera->Node().Position() + view.ShiftInto(mapBounds));
    // These bounds are for the camera's centre, hence half a view less at each side: a map from
    // -20 to 20 with a view 10 wide leaves -15 to 15.
    cameraBounds = {mapBounds.min + view.Size() / 2, mapBounds.max - view.Size() / 2};
}

Vector3 TileMapGridRoot::ClampCamera(Vector3 pos) const {
    // The camera keeps its own z whatever the caller's point has, so a point on the map does not
    // pull it into the map's plane.
    return {cameraBounds.Nearest(pos.XY()), mapCamera->Node().Position().z};
}

void TileMapGridRoot::MoveCameraBy(Vector3 step) {
    mapCamera->Node().SetPosition(ClampCamera(mapCamera->Node().Position() + step));
}

Ref<Collider> TileMapGridRoot::DraggableBehindWalkers(const PointerEvent& event) const {
    const Ref<SceneObject> pressed = event.pressedObject;
    const Ref<Camera> eye = EventCamera();
    if (!pressed || !eye || !IsWalker(*pressed)) {
        return nullptr;
    }
    const Ref<Collider> behind =
        Collider::FrontmostAt(eye->ScreenToWorld(event.pressPosition).XY(), eye->LayerMask(),
                              [](const Collider& collider) { return IsWalker(collider.Node()); });
    const Ref<OstrelTileMapEntity> item = behind ? behind->Node().FindInParents<OstrelTileMapEntity>() : nullptr;
    // Only the collider found above is judged. If it has no item, or one that takes no drag now,
    // nothing further back is tried and the drag pans the map.
    return item && item->TakesDragNow() ? behind : nullptr;
}

void TileMapGridRoot::OnBeginDrag(PointerEvent& event) {
    if (Input::Instance().IsPinching()) {
        return;
    }
    if (const Ref<Collider> behind = DraggableBehindWalkers(event)) {
        // The item is held by the cell that lies under the press, as though it had been pressed itself.
        event.pressedObject = &behind->Node();
        const Ref<OstrelTileMapEntity> item = behind->Node().FindInParents<OstrelTileMapEntity>();
        // The later drag and end events still arrive at the map, which passes them on to the item
        // remembered here.
        handedDrag = item;
        item->OnBeginDrag(event);
        return;
    }
    beginDrag = true;
    deceleration = false;
    lastPos = Input::Instance().PointerPosition();
}

void TileMapGridRoot::OnDrag(PointerEvent& event) {
    if (const Ref<OstrelTileMapEntity> item = handedDrag) {
        item->OnDrag(event);
        return;
    }
    if (Input::Instance().IsPinching() || !beginDrag) {
        return;
    }
    const Vector2 currentPos = Input::Instance().PointerPosition();
    // Old minus new keeps the same spot of the map under the finger: a pointer that goes 2 units
    // right moves the camera 2 left. lastPos is kept in screen coordinates because a world point
    // would be out of date once the camera has moved.
    const Vector3 step = mapCamera->ScreenToWorld(lastPos) - mapCamera->ScreenToWorld(currentPos);
    MoveCameraBy(step);
    lastPos = currentPos;

    const FrameTime& time = App().Time();
    lastPanTime = time.Unscaled();
    // A frame without duration would divide by zero, so the previous speed stands. A step of 0.5
    // in 0.02 s is 25 units a second before inertiaRate.
    if (time.UnscaledDelta() > 0) {
        speed = step / time.UnscaledDelta() * inertiaRate;
    }
}

void TileMapGridRoot::OnEndDrag(PointerEvent& event) {
    if (const Ref<OstrelTileMapEntity> item = std::exchange(handedDrag, nullptr)) {
        item->OnEndDrag(event);
        return;
    }
    if (Input::Instance().IsPinching() || !beginDrag) {
        return;
    }
    beginDrag = false;
    // The speed is still that of the last OnDrag, however long ago that was, so the time since
    // then decides: 0.05 s coasts, 0.3 s does not.
    deceleration = App().Time().Unscaled() - lastPanTime < restSeconds;
}

void TileMapGridRoot::UpdateInertia() {
    const float seconds = App().Time().UnscaledDelta();
    // Raising the rate to the frame's seconds makes the slowdown the same at any frame rate: a
    // rate of 0.1 leaves a tenth of the speed after one second.
    speed *= std::pow(decelerationRate, seconds);
    // The decay alone would never quite reach zero, so coasting is cut off here and the move below
    // becomes a step of nothing.
    if (Length(speed) < slowestCoasting) {
        speed = {};
        deceleration = false;
    }
    MoveCameraBy(speed * seconds);
}

void TileMapGridRoot::UpdateEdgeScroll() {
    if (MessageBoxManager::IsAnyOpen() || disableInput) {
        return;
    }
    const Vector2 pointer = Input::Instance().PointerPosition();
    const Vector2 screen = Screen::Instance().Size();
    const float depth = std::max(EdgeDepth(pointer.x / screen.x, edgeMoveXLeft, edgeMoveXRight),
                                 EdgeDepth(pointer.y / screen.y, edgeMoveYDown, edgeMoveYUp));
    if (depth > 0) {
        // Never slower than edgeMoveSpeed. With an edgeAcceleratePower of 4, a depth of 0.1 keeps
        // the plain speed and 0.75 triples it.
        const float rate = edgeMoveSpeed * std::max(1.0f, depth * edgeAcceleratePower);
        // The direction runs from the screen's centre to the pointer, so near a corner the camera
        // moves diagonally.
        MoveCameraBy(Normalized(pointer - screen / 2) * rate * App().Time().Delta());
    }
}

void TileMapGridRoot::CameraMoveTo(Vector3 pos, float duration) {
    const Vector3 start = mapCamera->Node().Position();
    const Vector3 target = ClampCamera(pos);
    // Shared, because the step adds to it and the end condition reads it, both after this call has
    // returned.
    const auto elapsed = std::make_shared<float>(0);
    const auto step = [this, start, target, duration, elapsed] {
        *elapsed += App().Time().UnscaledDelta();
        // A duration of 0 goes straight to the target and never divides. The last step sets the
        // target itself, so no rounding is left over.
        mapCamera->Node().SetPosition(*elapsed < duration ? Lerp(start, target, *elapsed / duration) : target);
    };
    UpdateMono::RegisterAutoRemoveUpdate("TileMapGridRootCameraMoveTo", {this, step}, {},
                                         [elapsed, duration] { return *elapsed >= duration; });
}

void TileMapGridRoot::CameraSizeTo(float targetSize) {
    Tween::To(*mapCamera, &Camera::Size, &Camera::SetSize, targetSize, scriptedZoomSeconds);
}

bool TileMapGridRoot::InSight(Vector3 world) const {
    const Rect view = mapCamera->View();
    // With these margins a point counts as seen from 15% to 85% of the view's width and from 20%
    // to 80% of its height.
    const Rect clear{view.PointAt(sightMargin), view.PointAt(Vector2(1, 1) - sightMargin)};
    return clear.Contains(world.XY());
}

} // namespace ostrel
