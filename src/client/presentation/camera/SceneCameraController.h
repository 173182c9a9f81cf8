#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Rect.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class Camera;
class CanvasHitTester;

OSTREL_ENUM(CameraState, Idle, FocusEffect, Follow, ResumeSize);

/// Pans, zooms and focuses the camera of a scene that has no map to do so.
class SceneCameraController : public Component, public IDragHandler, public SceneSingleton<SceneCameraController> {
    OSTREL_OBJECT(SceneCameraController, Component)
public:
    struct FocusEffectConfig {
        float effectDuration = 0;
        float targetCameraSize = 0;
        Vector3 targetPosition;
        float effectTimer = 0;

        OSTREL_STRUCT(effectDuration, targetCameraSize, targetPosition, effectTimer)
    };

    static constexpr float ResumeDuration = 0.35f;

    CameraState State() const { return state; }

    /// With `resume` the size goes back by itself after a while: to the present one if `saveCameraSize` is set or none
    /// has been saved, or with `maxSize` to the largest.
    void FocusOnTarget(FocusEffectConfig config, bool resume, bool saveCameraSize, bool maxSize);
    /// Glides back to the saved size, if a focus has changed it.
    void ResumeCameraSize(float duration = ResumeDuration, float timer = 0);
    void MaxCameraSize();
    void SaveCameraSize();
    /// Puts the camera on the origin until `ResumeCamera`.
    void ResetCamera();
    void ResumeCamera();
    /// Follows the place where the target is now, or without `flag` stops following.
    void FollowTarget(const SceneObject* target, bool flag);

    /// Draws the scene without its items into `rtt` once, and leaves the camera off until `ResumeCameraCullMask`.
    void RenderRTTBackground();
    void ResumeCameraCullMask();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    bool disableInput = false;
    Ref<RenderTarget> rtt;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    SceneObject& CameraNode() const;
    void Glide(FocusEffectConfig config);
    void StepFocus();
    void StepZoom();
    bool MayZoom() const;
    void KeepInBounds();
    void Pan(Vector3 from);
    void EnableHitTesters(bool enabled) const;
    Routine FinishBackground();

    /// What the view must stay in.
    Rect bounds;
    Weak<Camera> sceneCamera;
    float sizeFollowSpeed = 0;
    /// The least and the greatest size.
    Vector2 sizeRange;
    /// Size for a pixel of a pinch.
    float zoomMoveMultiple = 0;
    int itemsMask = 0;
    float followSpeed = 20;
    float resumeWaitTime = 2;
    /// Zooms on any screen and under boxes.
    bool debugMode = false;
    /// The lowest that a focus goes.
    float yMin = -25.7f;
    /// Switched off during a drag.
    List<Weak<CanvasHitTester>> graphicRaycaster;

    CameraState state = CameraState::Idle;
    bool beginDrag = false;
    bool isDraging = false;
    Vector2 previousScreenPos;
    Vector2 currentScreenPos;
    /// Where the camera's middle may be.
    Rect cameraBounds;
    bool markBoundsDirty = false;
    Vector3 cameraPos;
    Vector3 followPosition;
    float targetCameraScale = 0;
    FocusEffectConfig focusEffectConfig;
    float resumeTimer = 0;
    /// 0 until one is saved.
    float originalCameraSize = 0;
    bool cameraResized = false;
    bool autoResumeCamera = false;
};

} // namespace ostrel
