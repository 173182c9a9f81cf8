#pragma once

#include "client/presentation/camera/SceneCameraController.h"
#include "client/tutorial/MapTutorialBinder.h"
#include "engine/animation/Curve.h"
#include "engine/input/PointerHandlers.h"
#include "gamedata/Coordinates.h"

namespace ostrel {

class BoxCollider;
class IOstrelPlayable;
class LockFogItemModel;
class OstrelLockFog;
class TileMapItemModel;

/// Points at an item of the map and waits for the player to tap it; the tap goes on to the item. A tap elsewhere, or a
/// drag, is answered with a word.
class TileFocusTutorialBinder final : public MapTutorialBinder, public IClickHandler, public IDragHandler {
    OSTREL_OBJECT(TileFocusTutorialBinder, MapTutorialBinder)
public:
    TileFocusTutorialBinder() { validInput = false; }
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    bool HasTarget() const override { return FindTarget() != nullptr; }
    void SelfTest() {
        OnTriggerTutorial([] {});
    }

    Weak<Camera> mainCamera;
    Weak<SceneObject> focusTarget;
    Vector3 focusOffset;
    std::string targetItemID = "JKS_HaiTan";
    /// Items of the same use to point at, in order, when none of `targetItemID` is on the open map.
    List<std::string> alternativeItemIDs;
    std::string guidance;
    std::string tutorialDesc;
    std::string toastHint;
    uint64_t preStage = 0;
    std::string dialogueID;
    bool checkPoint = true;
    bool validateInput = true;

private:
    /// Whether another item like the target, which the player may take for it, is under the point.
    static bool IsLookAlikeAt(const TileMapItemModel& target, Vector2 point);
    void OnCreate() override;
    Ref<TileMapItemModel> FindTarget() const;
    Routine Search();
    void Begin();
    Routine Focus();
    void Guide();
    void OnHintClosed(MessageBoxResult result);
    Routine AcceptInput();
    void Finish();

    Weak<TileMapItemModel> tile;
    List<Weak<Collider>> collider2Ds;
    bool waitingInput = false;
};

/// Points at a locked fog area and waits for a tap inside it, which asks to lift the fog.
class FogFocusTutorialBinder final : public MapTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(FogFocusTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;

    Weak<Camera> mainCamera;
    Weak<SceneObject> focusTarget;
    Weak<OstrelLockFog> lockFog;
    Weak<IOstrelPlayable> lightAnim;
    Weak<Collider> validArea;
    std::string dialogueID;
    bool autoCheckPoint = false;
    /// The clouds are made with the map, so the binder may name their area instead: then the area's clouds are
    /// `lockFog`, its middle is `focusTarget` and its cells are `validArea`.
    std::string fogItemID;

private:
    void OnCreate() override;
    Routine Focus();
    bool FindFog();
    bool InArea(Vector3 point) const;
    Vector3 FocusPoint() const;

    Weak<LockFogItemModel> fogModel;
};

/// Shows the player where an item is, and goes on.
class FindTilemapItemTutorialBinder final : public MapTutorialBinder {
    OSTREL_OBJECT(FindTilemapItemTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;

    std::string tilemapItemID;

private:
    Routine Focus();

    Weak<TileMapItemModel> tileMapItemModel;
};

/// Marks some cells for a while, with a copy of `indicator` on each; a tap ends the wait early, and one on what a
/// marked cell holds goes on to it.
class IndicatorTutorialBinder final : public MapTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(IndicatorTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;

    List<Vec2PosInt> indicatorPosInt;
    Vector3 offest;
    float duration = 3;
    /// Localisation key of the hint shown while the marks stand; empty means none.
    std::string toastHint;

private:
    Routine Focus();
    void EndWait();
    /// What a marked cell holds under the tap, if anything.
    Ref<OstrelTileMapEntity> MarkedItemAt(const PointerEvent& event) const;

    List<Ref<SceneObject>> indicatorCache;
    float _duration = 0;
    bool waiting = false;
};

/// Opens the tutorial's mask onto a place of the map, and passes the player's tap on to a scene object there.
/// Its scene data names the step `stepType`; it registers whatever the stage.
class SceneClickHandlerTutorial final : public TutorialStepBinder {
    OSTREL_OBJECT(SceneClickHandlerTutorial, TutorialStepBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnClick() override;
    void SetHandPosition(SceneObject& hand) override;

    Weak<SceneObject> clickHandler;
    Weak<SceneObject> focusPoint;
    Weak<BoxCollider> clickArea;
    float rectRadius = 24;
    Curve curve = Curve::Line(0, 1);
    float maskFadeDuration = 0.4f;
    float zPlaneDistance = 5;
    SceneCameraController::FocusEffectConfig focus{.effectDuration = 0.5f, .targetCameraSize = 3};
    Weak<SceneObject> endTarget;

private:
    void OnCreate() override;
    Routine DoTansformFocusTask();
    Routine FocusEnd();
    /// Where the interface sees a point of the map.
    Vector3 ToInterface(Vector3 mapPoint) const;

    Weak<Camera> sceneCamera;
    Weak<SceneObject> cacheHand;
};

} // namespace ostrel
