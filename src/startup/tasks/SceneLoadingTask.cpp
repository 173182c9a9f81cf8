/*
 * Starts the background load with activation held back, then polls it in each update until it
 * fails or may be activated. The first update also reads what the item models in the `BagManager`
 * name, so models added later are not covered. Only success calls `Finish`; after a failure the
 * task stays undone behind its box.
 */
#include "startup/tasks/SceneLoadingTask.h"

#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/items/AnimalTileMapItemModel.h"
#include "engine/animation/Rig.h"
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "gamedata/Config.h"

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
    // Activation is held back, so the load waits at `ReadyProgress`; the shift makes that point a
    // full bar. With a `ReadyProgress` of 0.9, a load at 0.5 would show 0.6 and one at 0.9 would
    // show 1.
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
    // Without a manager there is nothing to wait for, so the scene is not held up.
    return !tutorial || tutorial->FlagKnown();
}

void SceneLoadingTask::ReadItemViews() {
    const BagManager& bag = BagManager::Instance();
    // The paths are gathered in sets first, so that items sharing a template or picture have it
    // read once.
    OrderedSet<std::string> templates;
    OrderedSet<std::string> pictures;
    for (const Ref<TileMapItemModel>& model : bag.TileMapItemModels()->Values()) {
        Guarded(model.Get(), [&] {
            templates.Add(Config::EntityTemplateDirectory + model->NestData()->Template);
            pictures.Add(model->ShowIcon());
        });
    }
    OrderedSet<std::string> figures;
    for (const Ref<AnimalTileMapItemModel>& animal : *bag.AnimalTileMapItemModels()) {
        Guarded(animal.Get(), [&] { figures.Add(animal->SkeletonPath()); });
    }
    Resources& resources = Resources::Instance();
    for (const std::string& path : templates) {
        resources.Load<SceneObject>(path);
    }
    for (const std::string& name : pictures) {
        Sprite::Find(name);
    }
    for (const std::string& path : figures) {
        if (!path.empty()) {
            resources.Load<Rig>(path);
        }
    }
}

void SceneLoadingTask::OnUpdate() {
    if (!load || done) {
        return;
    }
    // The flag is set before the reading starts, so a read that throws is not tried again in the
    // next frame.
    if (!std::exchange(viewsRead, true)) {
        ReadItemViews();
    }
    if (load->HasFailed()) {
        // With `load` gone, later updates return at the top, so the box opens only once.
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
