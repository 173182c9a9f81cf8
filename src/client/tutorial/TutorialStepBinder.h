#pragma once

#include "client/tutorial/TutorialStageTable.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// A scene component that plays one step of a stage. It registers with the engine while its stage is still ahead,
/// goes from the engine's registry when it is destroyed, and ends its step once.
class TutorialStepBinder : public Component, public ITutorialBinder {
    OSTREL_OBJECT(TutorialStepBinder, Component)
public:
    GuideStepType Step() const override { return step; }
    bool ValidTutorialState() const override { return Node().IsActiveInHierarchy(); }
    void OverrideShowContent(Action show) override;

    GuideStepType step = GuideStepType::None;
    uint64_t stage = 0;

protected:
    void OnDestroy() override;

    /// There is an engine, and it does not know `stage` to be complete.
    bool StageAhead() const;
    /// Registers for `step`.
    void Register();
    /// Registers for `step`, unless the stage is complete or there is no engine.
    void RegisterWhileAhead();
    /// The engine's completion, called once.
    void Complete();

    Action OnCompleted;
    bool registerTutorial = false;
};

} // namespace ostrel
