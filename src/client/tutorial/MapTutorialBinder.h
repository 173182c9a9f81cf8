#pragma once

#include "client/tutorial/TutorialStageTable.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Collider;
class HitTester;

/// The menu's own hit tester, or null when the menu is not there.
Ref<HitTester> MainMenuInput();
/// Where `target` is, or else `fallback`.
Vector3 PositionOr(const Weak<SceneObject>& target, const SceneObject& fallback);

/// A binder of the map that plays one step on an enclosure, an animal or an item. It registers when it is made unless
/// its stage is complete; the engine or a controller starts it. While it runs, the menu and the map take no input but
/// through its own collider, and the camera shows what the step is about.
class MapTutorialBinder : public Component, public ITutorialBinder {
    OSTREL_OBJECT(MapTutorialBinder, Component)
public:
    GuideStepType Step() const override { return step; }
    bool ValidTutorialState() const override { return Node().IsActiveInHierarchy(); }
    void OverrideShowContent(Action complete) override;

    GuideStepType step = GuideStepType::None;
    uint64_t stage = 0;
    float cameraSize = 3;
    float focusDuration = 1;
    /// The arrow shown while the binder waits for the player.
    Weak<SceneObject> indicator;
    /// Where the arrow stands from its anchor.
    Vector3 offset;
    /// Takes the player's touches while the step runs.
    Weak<Collider> inputCollider;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Looks up what the step is about, once the stage is known to be still ahead.
    virtual void Prepare() {}

    /// The menu stops taking input, and the binder's collider starts.
    void TakeMenuInput();
    void GiveBackMenuInput();
    static void TakeMapInput();
    static void GiveBackMapInput();
    /// Waits until no box is open and nothing holds the camera for a moment.
    static Routine QuietWait();
    /// Holds the camera on `point` for the focus duration; the hold stays until the binder lets it go.
    Routine FocusCamera(Vector3 point);
    void ShowIndicator(Vector3 position) const;
    void HideIndicator() const;
    static void SetMergeHint(std::string text);
    static void HideMergeHint();
    /// The engine's completion, called once.
    void Complete();
    /// What the step is about is gone: the stage is saved as played, and no step is left current.
    void SkipStage(std::string_view missing);

    Action OnCompleted;
    Weak<HitTester> menuInput;
    /// The wanted state has been reached.
    bool validInput = true;
    bool registerTutorial = false;
};

} // namespace ostrel
