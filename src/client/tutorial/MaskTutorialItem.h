#pragma once

#include "client/tutorial/TutorialStageTable.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace ostrel {

class Button;
class ContinuousButton;

/// Plays a step on a control of the interface: it darkens the screen but for a hole over its target, points the
/// hand at it, and presses the real control when the player taps.
class MaskTutorialItem : public Component, public ITutorialBinder {
    OSTREL_OBJECT(MaskTutorialItem, Component)
public:
    /// The shader values of the overlay: the hole's middle and size in the overlay's units, and the corners' radius.
    static constexpr std::string_view CircleMaskName = "_CircleMask";
    static constexpr std::string_view CornerRadiusName = "_CornerRadius";
    /// Wider than any screen.
    static constexpr float OpenSize = 5000;

    void OnTriggerTutorial(Action completed) override;
    void OnClick() override;
    void SetHandPosition(SceneObject& hand) override;
    GuideStepType Step() const override { return stepType; }
    bool ValidTutorialState() const override { return Node().IsActiveInHierarchy(); }
    /// A target on the map that lies out of sight is brought into view before the step's text shows.
    bool IsOverrideContent() const override { return TargetOutOfSight(); }
    void OverrideShowContent(Action show) override;

    /// The hole's size at the start of the focus and at its end; a final width over 2000 means no hole at all.
    Vector3 maskSizeMax{800, 800, 0};
    Vector3 maskSizeMin{160, 160, 0};
    Curve curve = Curve::Line(0, 1);
    float maskFadeDuration = 0.4f;
    float rectRadius = 24;
    Weak<SceneObject> focusTarget;
    Weak<SceneObject> handTarget;
    Weak<Button> relateButton;
    Weak<ContinuousButton> continuousButton;
    GuideStepType stepType = GuideStepType::None;
    /// A second trigger completes at once.
    bool onlyOnce = false;
    float delayTime = 0;
    /// The key of a hint shown in the merge-hint toast during the step.
    std::string toastHint;

    /// What the hole opens onto.
    SceneObject& FocusNode() const { return focusTarget ? *focusTarget : Node(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The hole follows the target, and the hand with it.
    Routine Focus();
    /// The target stands on the map, outside the part of it that the screen shows clearly.
    bool TargetOutOfSight() const;
    /// The map's camera moves to the target.
    Routine BringTargetIntoSight();
    Routine ShowContentInSight(Action show);
    static void SetMask(float x, float y, float width, float height);

    Action completedAction;
    Weak<SceneObject> cachedHand;
    int triggeredCount = 0;
};

/// A full-screen image that draws nothing but still takes the pointer, so that nothing under it is touched.
class TutorialMaskImage final : public Graphic {
    OSTREL_OBJECT(TutorialMaskImage, Graphic)
};

} // namespace ostrel
