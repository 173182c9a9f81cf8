/*
 * Ties a step's registration to the life of its component: registering sets a flag, and
 * destruction unregisters only if that flag is set and the manager still exists.
 */
#include "client/tutorial/TutorialStepBinder.h"

#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TutorialStepBinder) {
    OSTREL_FIELDS(step, stage);
}

void TutorialStepBinder::OverrideShowContent(Action show) {
    if (show) {
        show();
    }
}

void TutorialStepBinder::OnDestroy() {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance(); tutorial && registerTutorial) {
        tutorial->UnregisterTutorialItem(*this);
    }
}

bool TutorialStepBinder::StageAhead() const {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && !tutorial->CheckConditionStageStateComplete(stage);
}

void TutorialStepBinder::Register() {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        registerTutorial = true;
        tutorial->RegisterTutorialItem(*this);
    }
}

void TutorialStepBinder::RegisterWhileAhead() {
    if (StageAhead()) {
        Register();
    }
}

void TutorialStepBinder::Complete() {
    // The exchange empties OnCompleted before the call, so a second Complete, even one made from
    // inside the callback, finds null and does nothing.
    if (const Action completed = std::exchange(OnCompleted, nullptr)) {
        completed();
    }
}

} // namespace ostrel
