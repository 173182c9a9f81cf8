/*
 * Moves a list to a set position when it is enabled while its tutorial stage is running and not
 * yet complete, either at once or some frames later; otherwise it can put the list back to zero.
 */
#include "client/tutorial/TutorialScrollController.h"

#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

OSTREL_REFLECT(TutorialScrollController) {
    OSTREL_FIELDS(stage, anchoredPos, content, resetPos, skipFrame);
}

void TutorialScrollController::Test() {
    SetPosition(anchoredPos.XY());
}

void TutorialScrollController::SetPosition(Vector2 position) const {
    if (content) {
        LayoutRect::Of(*content).SetAnchoredPosition(position);
    }
}

void TutorialScrollController::OnEnable() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const bool playing = tutorial && tutorial->InTutorialStage(static_cast<ConditionTutorialStage>(stage)) &&
                         !tutorial->CheckConditionStageStateComplete(stage);
    if (!playing) {
        if (resetPos) {
            SetPosition({});
        }
    } else if (skipFrame <= 0) {
        Test();
    } else {
        // With skipFrame at 2 the move waits two frames; at zero or below it happens inside
        // OnEnable.
        StartRoutine(ScrollLater());
    }
}

Routine TutorialScrollController::ScrollLater() {
    co_await Frames(skipFrame);
    Test();
}

} // namespace ostrel
