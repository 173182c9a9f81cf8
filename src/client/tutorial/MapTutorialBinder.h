#pragma once

#include "client/tutorial/TutorialStepBinder.h"
#include "engine/scene/Routine.h"

namespace ostrel {

class Camera;
class Collider;
class HitTester;
class OstrelTileMapEntity;
struct PointerEvent;
enum class MessageBoxResult : int32_t;

/// The menu's own hit tester, or null when the menu is not there.
Ref<HitTester> MainMenuInput();
/// Whether the map takes the player's input: its own taps and drags, its interface's bubbles, the enclosures'
/// balloons and the buttons that stand on it, such as the handbook's house. A step that holds it off takes the taps
/// itself.
void SetMapInput(bool enabled);
/// Where `target` is, or else `fallback`.
Vector3 PositionOr(const Weak<SceneObject>& target, const SceneObject& fallback);
/// The picture of what stands on the map, in the world; none while it is not drawn.
std::optional<Rect> PictureOf(const OstrelTileMapEntity& entity);
/// The middle of the top of the picture, where a hand that points down at it touches it; else where it stands.
Vector3 TopOf(const OstrelTileMapEntity& entity);

/// A binder of the map that plays one step on a place, an enclosure, an animal or an item. It registers when it is made
/// unless its stage is complete; the engine or a controller starts it. While it runs, the menu and the map take no
/// input but through its own collider, and the camera shows what the step is about.
class MapTutorialBinder : public TutorialStepBinder {
    OSTREL_OBJECT(MapTutorialBinder, TutorialStepBinder)
public:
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
    /// Looks up what the step is about, once the stage is known to be still ahead.
    virtual void Prepare() {}

    /// The menu stops taking input, and the binder's collider starts.
    void TakeMenuInput();
    void GiveBackMenuInput();
    static void TakeMapInput();
    static void GiveBackMapInput();
    /// Waits until no box is open and nothing holds the camera for a moment.
    static Routine QuietWait();
    /// Holds the camera on `point` for the focus duration and `settle`; the hold stays until the binder lets it go.
    Routine FocusCamera(Vector3 point, double settle = 0.1);
    void ShowIndicator(Vector3 position) const;
    /// The arrow stands on the item, where a tap on it goes; its pointing hand ("Pointer") touches the top of the
    /// item's picture, so that an item taller than its cell is not covered.
    void ShowIndicatorOn(const OstrelTileMapEntity& entity) const;
    void HideIndicator() const;
    /// Whether the step points with a hand rather than an arrow, as its words must say.
    bool PointsWithHand() const;
    static void SetMergeHint(std::string text);
    static void HideMergeHint();
    /// Gives back the menu, the map, the camera and the merge hint, and ends the step.
    void HandBack();
    /// What the step is about is gone: the stage is saved as played, no step is left current, and the binder's
    /// collider takes no more taps.
    void SkipStage(std::string_view missing);
    /// `then` runs when the dialogue ends, or at once when there is none or it cannot be shown.
    void OpenDialogue(const std::string& dialogueID, Action then);
    /// Where a pointer is on the map, at `depth`; through the map's camera when `camera` is none.
    static Vector3 WorldPoint(const PointerEvent& event, Camera* camera, float depth);
    /// Whether a tap, not the end of a drag, lands on what the step is about: a collider of `target` on the map, or
    /// the map's bubble named `bubble`, which holds the target's buttons. The step takes no other tap as its own.
    static bool TapsTarget(const PointerEvent& event, const SceneObject* target, std::string_view bubble);

    Weak<HitTester> menuInput;
    /// The wanted state has been reached.
    bool validInput = true;

private:
    void OnDialogueEnd(MessageBoxResult result);

    Action afterDialogue;
};

} // namespace ostrel
