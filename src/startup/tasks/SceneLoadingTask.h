#pragma once

#include "engine/scene/Scene.h"
#include "startup/tasks/StartupTask.h"

namespace ostrel {

/// Loads the game scene in the background, and lets it replace the start scene once the bar is full. Meanwhile it
/// reads what the views of the items on the map read as they bind, so that the zoo's first frames need not.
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
    /// Their templates, pictures and the figures of the animals.
    static void ReadItemViews();

    std::string sceneName;
    /// The box that says that the scene is missing or damaged.
    std::string messageBoxName;
    bool enableDebug = false;

    Ref<SceneLoad> load;
    bool viewsRead = false;
};

} // namespace ostrel
