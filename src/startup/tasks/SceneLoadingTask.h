#pragma once

#include "engine/scene/Scene.h"
#include "startup/tasks/StartupTask.h"

namespace ostrel {

/// Loads the game scene in the background, and lets it replace the start scene once the bar is full.
class SceneLoadingTask final : public StartupTask {
    OSTREL_OBJECT(SceneLoadingTask, StartupTask)
public:
    void StartTask() override;
    float Progress() const override;

    /// Does not wait for the bar.
    void ActiveTheSceneLoadedJustNow();

private:
    void OnUpdate() override;
    static bool TutorialFlagKnown();

    std::string sceneName;
    /// The box that says that the scene is missing or damaged.
    std::string messageBoxName;
    bool enableDebug = false;

    Ref<SceneLoad> load;
};

} // namespace ostrel
