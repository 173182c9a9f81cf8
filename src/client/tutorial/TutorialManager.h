#pragma once

#include "client/tutorial/ConditionTutorialStage.h"
#include "client/tutorial/GuideStepType.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Leads a new player through the stages of the tutorial. It is kept across scene loads.
class TutorialManager final : public Component, public SceneSingleton<TutorialManager> {
    OSTREL_OBJECT(TutorialManager, Component)
public:
    // TODO(step L): for now every stage counts as complete, and none is ever played.
    void Init() {}
    bool CheckConditionStageStateComplete(ConditionTutorialStage /*stage*/) const { return true; }
    bool InTutorial() const { return false; }
    bool InTutorialStage(ConditionTutorialStage /*stage*/) const { return false; }
    bool InTutorialStep(GuideStepType /*step*/) const { return false; }
    bool IsTutorialIdle() const { return true; }

    /// How many of the items that appear next get an arrow.
    int tutorialItemCount = 0;

    /// No stage starts while it is set.
    bool lockTutorial = false;

    /// Called whenever a badge gains a point.
    Action OnRedpointChanged;

private:
    void OnCreate() override;
};

} // namespace ostrel
