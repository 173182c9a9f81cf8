#pragma once

#include "client/tutorial/TutorialStageTable.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Animator;

/// Plays a scripted move of the map's camera as a step, with the pointer off meanwhile.
class TutorialAnimationIntroBinder final : public Component, public ITutorialBinder {
    OSTREL_OBJECT(TutorialAnimationIntroBinder, Component)
public:
    void OnTriggerTutorial(Action completed) override;
    GuideStepType Step() const override { return step; }
    bool ValidTutorialState() const override { return Node().IsActiveInHierarchy(); }

    GuideStepType step = GuideStepType::None;
    uint64_t stage = 0;
    float duration = 1;
    Weak<Animator> cameraAnimator;
    std::string animName;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Play();

    Action OnCompleted;
    bool registerTutorial = false;
};

/// Asks for the first step of a stage as soon as the scene is made, unless that stage is complete.
class IntroTutorialRegister final : public Component {
    OSTREL_OBJECT(IntroTutorialRegister, Component)
public:
    GuideStepType guideStepType = GuideStepType::None;
    uint64_t stage = 0;

private:
    void OnCreate() override;
};

} // namespace ostrel
