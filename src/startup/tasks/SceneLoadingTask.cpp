#include "startup/tasks/SceneLoadingTask.h"

#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(SceneLoadingTask) {
    OSTREL_FIELDS(sceneName, messageBoxName, enableDebug);
}

void SceneLoadingTask::StartTask() {
    TutorialManager::Instance()->Init();
    load = Scene::Instance().LoadInBackground(sceneName);
    load->AllowActivation(false);
}

float SceneLoadingTask::Progress() const {
    if (done) {
        return 1;
    }
    return load ? Clamp01(load->Progress() + 1 - SceneLoad::ReadyProgress) : 0;
}

void SceneLoadingTask::ActiveTheSceneLoadedJustNow() {
    if (load) {
        load->AllowActivation(true);
    }
}

// The game scene's binders decide at creation whether their stage is done.
bool SceneLoadingTask::TutorialFlagKnown() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return !tutorial || tutorial->FlagKnown();
}

void SceneLoadingTask::OnUpdate() {
    if (!load || done) {
        return;
    }
    if (load->HasFailed()) {
        load = nullptr;
        OpenFailureBox(messageBoxName);
    } else if (load->Progress() >= SceneLoad::ReadyProgress && TutorialFlagKnown()) {
        if (enableDebug) {
            Log::Info("Activate scene {0}", sceneName);
        }
        load->AllowActivation(true);
        Finish();
    }
}

} // namespace ostrel
