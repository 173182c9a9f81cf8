#include "client/tutorial/TutorialManager.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TutorialManager) {}

void TutorialManager::OnCreate() {
    SetInstance(this);
    Node().KeepAcrossScenes();
}

} // namespace ostrel
