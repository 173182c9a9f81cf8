#pragma once

#include "client/presentation/camera/SceneCameraController.h"
#include "client/tutorial/TutorialStageTable.h"
#include "engine/animation/Curve.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "gamedata/Coordinates.h"

namespace ostrel {

class BoxCollider;
class Camera;
class Collider;
class HitTester;
class IOstrelPlayable;
class LockFogItemModel;
class OstrelLockFog;
class TileMapItemModel;
enum class MessageBoxResult : int32_t;

/// A step on the map: the camera goes to a place, with the menu's and the map's own input off meanwhile. It
/// registers when it is made, unless its stage is complete, and its collider takes the map's taps during the step.
class MapFocusTutorialBinder : public Component, public ITutorialBinder {
    OSTREL_OBJECT(MapFocusTutorialBinder, Component)
public:
    GuideStepType Step() const override { return step; }
    bool ValidTutorialState() const override { return Node().IsActiveInHierarchy(); }

    GuideStepType step = GuideStepType::None;
    uint64_t stage = 0;
    float cameraSize = 3;
    float focusDuration = 1;
    Weak<Collider> inputCollider;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Until nothing has been open and the focus lock has been free for a moment.
    static Routine QuietWait();
    /// Takes the focus lock and moves there, then waits for `focusDuration` and `settle`.
    Routine MoveCamera(Vector3 point, double settle);
    void TakeMenuInput();
    static void SetMapInput(bool enabled);
    /// Gives back all it took, and ends the step.
    void HandBack();
    /// The engine's completion, called once.
    void Complete();
    /// No step is played: the stage is saved and nothing is left current.
    void PassOver(std::string_view why);
    /// `then` runs when the dialogue ends, or at once when there is none or it cannot be shown.
    void OpenDialogue(const std::string& dialogueID, Action then);
    Vector3 WorldPoint(const PointerEvent& event, Camera* camera, float depth) const;

    Weak<HitTester> menuInput;
    bool validInput = true;
    Action OnCompleted;
    bool registerTutorial = false;

private:
    Action afterDialogue;
    void OnDialogueEnd(MessageBoxResult result);
};

/// Points at an item of the map and waits for the player to tap it; the tap goes on to the item.
class TileFocusTutorialBinder final : public MapFocusTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(TileFocusTutorialBinder, MapFocusTutorialBinder)
public:
    TileFocusTutorialBinder() { validInput = false; }
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;
    void SelfTest() {
        OnTriggerTutorial([] {});
    }

    Weak<Camera> mainCamera;
    Weak<SceneObject> focusTarget;
    Vector3 focusOffset;
    Weak<SceneObject> indicator;
    Vector3 offset;
    std::string targetItemID = "JKS_HaiTan";
    std::string guidance;
    std::string tutorialDesc;
    std::string toastHint;
    uint64_t preStage = 0;
    std::string dialogueID;
    bool checkPoint = true;
    bool validateInput = true;

private:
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
class FogFocusTutorialBinder final : public MapFocusTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(FogFocusTutorialBinder, MapFocusTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;

    Weak<Camera> mainCamera;
    Weak<SceneObject> focusTarget;
    Weak<SceneObject> indicator;
    Vector3 offset;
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
class FindTilemapItemTutorialBinder final : public MapFocusTutorialBinder {
    OSTREL_OBJECT(FindTilemapItemTutorialBinder, MapFocusTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;

    std::string tilemapItemID;

private:
    Routine Focus();

    Weak<TileMapItemModel> tileMapItemModel;
};

/// Marks some cells for a while; a tap ends the wait early.
class IndicatorTutorialBinder final : public MapFocusTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(IndicatorTutorialBinder, MapFocusTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;

    Ref<SceneObject> indicator;
    List<Vec2PosInt> indicatorPosInt;
    Vector3 offest;
    float duration = 3;

private:
    Routine Focus();

    List<Ref<SceneObject>> indicatorCache;
    float _duration = 0;
};

/// Opens the tutorial's mask onto a place of the map, and passes the player's tap on to a scene object there.
class SceneClickHandlerTutorial final : public Component, public ITutorialBinder {
    OSTREL_OBJECT(SceneClickHandlerTutorial, Component)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnClick() override;
    void SetHandPosition(SceneObject& hand) override;
    GuideStepType Step() const override { return stepType; }
    bool ValidTutorialState() const override { return Node().IsActiveInHierarchy(); }

    GuideStepType stepType = GuideStepType::None;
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
    void OnDestroy() override;
    Routine DoTansformFocusTask();
    Routine FocusEnd();
    /// Where the interface sees a point of the map.
    Vector3 ToInterface(Vector3 mapPoint) const;

    Weak<Camera> sceneCamera;
    Action OnStepOver;
    Weak<SceneObject> cacheHand;
};

} // namespace ostrel
