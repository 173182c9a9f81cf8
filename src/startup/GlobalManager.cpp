/*
 * Makes the client's root object on first use and has it create, or clear and create again, the
 * instances of the player's model and the two mirrors. Instance runs Init only when it has just
 * made the object, so later calls leave the existing instances alone.
 */
#include "startup/GlobalManager.h"

#include "client/panels/PlayerCharacter.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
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
    GameStateManager::Instance().CreateInstance();
    BagManager::Instance().CreateInstance();
}

// All three are cleared before Init creates the first one again, so old and new instances are not
// mixed.
void GlobalManager::ResetManager() {
    PlayerCharacter::Instance().ClearInstance();
    GameStateManager::Instance().ClearInstance();
    BagManager::Instance().ClearInstance();
    Init();
}

} // namespace ostrel
