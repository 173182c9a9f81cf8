#include "startup/GlobalManager.h"

#include "client/panels/PlayerCharacter.h"
#include "engine/core/Reflect.h"
#include "engine/render/Screen.h"
#include "startup/GameSettings.h"
#include "startup/services/AdvertisementManager.h"

namespace ostrel {

OSTREL_REFLECT(GlobalManager) {}

Ref<GlobalManager> GlobalManager::Instance() {
    if (const Ref<GlobalManager> found = SceneSingleton::Instance()) {
        return found;
    }
    const Ref<GlobalManager> made = InstanceOrNew("GlobalManager");
    made->Init();
    return made;
}

void GlobalManager::OnCreate() {
    Screen::Instance().targetFrameRate = GameSettings::FrameRate;
    Screen::Instance().neverSleep = true;
    Node().KeepAcrossScenes();
    AdvertisementManager::Instance();
}

void GlobalManager::Init() {
    PlayerCharacter::Instance().CreateInstance();
    // TODO(step H): GameStateManager, then BagManager
}

void GlobalManager::ResetManager() {
    PlayerCharacter::Instance().ClearInstance();
    // TODO(step H): GameStateManager, then BagManager
    Init();
}

} // namespace ostrel
