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

/// Asks for the first step of a stage as soon as the scene is made, unless that stage is complete. The camera, if
/// one is given, then starts where that stage looks, so that what its first lines speak of stands clear of the
/// speakers.
class IntroTutorialRegister final : public Component {
    OSTREL_OBJECT(IntroTutorialRegister, Component)
public:
    GuideStepType guideStepType = GuideStepType::None;
    uint64_t stage = 0;
    Weak<SceneObject> camera;
    Vector2 cameraAt; // In the camera's parent.

private:
    void OnCreate() override;
};

} // namespace ostrel
