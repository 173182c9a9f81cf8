#pragma once

#include "client/tutorial/TutorialStepBinder.h"

namespace ostrel {

class Animator;

/// Plays a scripted move of the map's camera as a step, with the pointer off meanwhile.
class TutorialAnimationIntroBinder final : public TutorialStepBinder {
    OSTREL_OBJECT(TutorialAnimationIntroBinder, TutorialStepBinder)
public:
    void OnTriggerTutorial(Action completed) override;

    float duration = 1;
    Weak<Animator> cameraAnimator;
    std::string animName;

private:
    void OnStart() override;
    Routine Play();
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
