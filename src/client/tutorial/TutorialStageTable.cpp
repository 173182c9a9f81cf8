/*
 * Copies authored tutorial data and turns mission and badge changes into requests for a stage's
 * first step. A mission change and a badge change each test both conditions, so either may come
 * last. Both then hand over to the same request to TutorialManager.
 */
#include "client/tutorial/TutorialStageTable.h"

#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/missions/MissionItemModel.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TutorialStepConfig) {
    OSTREL_FIELDS(stepType, introStep, checkPoint, repeatCount, relateMenu, relateMsgBox, dialogueID, important,
                  interrupt, tutorialHint, systemUnlock, disableHand, autoLinkNextStage, tutorialStepId, stage);
}

OSTREL_REFLECT(ConditionTutorialConfig) {
    OSTREL_FIELDS(stage, conditionMission, addtionMission, pointType, stepConfigs);
}

OSTREL_REFLECT(TutorialStageTable) {
    OSTREL_FIELDS(tutorialConfig, systemUnlockConfig, tutorialHintConfig);
}

// Engine-filled fields such as currentCount and nextConfig keep their defaults. Clear() removes
// bits from introStep, so copy from a config whose phases are still whole. A new table field must
// be added here too, or copies hold its default.
Ref<TutorialStepConfig> TutorialStepConfig::CopyAuthored() const {
    const Ref<TutorialStepConfig> copy = New<TutorialStepConfig>();
    copy->stepType = stepType;
    copy->introStep = introStep;
    copy->checkPoint = checkPoint;
    copy->repeatCount = repeatCount;
    copy->relateMenu = relateMenu;
    copy->relateMsgBox = relateMsgBox;
    copy->dialogueID = dialogueID;
    copy->important = important;
    copy->interrupt = interrupt;
    copy->tutorialHint = tutorialHint;
    copy->systemUnlock = systemUnlock;
    copy->disableHand = disableHand;
    copy->autoLinkNextStage = autoLinkNextStage;
    copy->tutorialStepId = tutorialStepId;
    copy->stage = stage;
    return copy;
}

Ref<ConditionTutorialConfig> ConditionTutorialConfig::CopyAuthored() const {
    const Ref<ConditionTutorialConfig> copy = New<ConditionTutorialConfig>();
    copy->stage = stage;
    copy->conditionMission = conditionMission;
    copy->addtionMission = addtionMission;
    copy->pointType = pointType;
    for (const Ref<TutorialStepConfig>& step : stepConfigs) {
        // Sharing the Ref instead would let Clear() on a copy's step change the source's step.
        copy->stepConfigs.Add(step->CopyAuthored());
    }
    return copy;
}

// An unset mission model does not hold the stage back; with neither set, this returns true.
bool ConditionTutorialConfig::CheckCompleted() const {
    if (missionModel && missionModel->State() < MissionState::Completed) {
        return false;
    }
    return !addtionMissionModel || addtionMissionModel->State() >= MissionState::Completed;
}

void ConditionTutorialConfig::MissionModel_PropertyChanged(Object&, PropertyName name) {
    if (name != "State" || !CheckCompleted()) {
        return;
    }
    // When a badge is required, its count must be above zero, and a missing RedPointViewModel
    // counts as none.
    if (pointType != RedPointType::None) {
        const Ref<RedPointViewModel> points = RedPointViewModel::Instance();
        if (!points || points->GetRedPointNumber(pointType) <= 0) {
            return;
        }
    }
    AskForFirstStep();
}

void ConditionTutorialConfig::RedpointStateChanged() {
    const Ref<RedPointViewModel> points = RedPointViewModel::Instance();
    if (points && points->GetRedPointNumber(pointType) > 0 && CheckCompleted()) {
        AskForFirstStep();
    }
}

void ConditionTutorialConfig::AskForFirstStep() const {
    // Without a manager or any steps, the request is dropped, which also keeps index 0 valid.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance(); tutorial && !stepConfigs.IsEmpty()) {
        tutorial->TryNotifyTutorial(stepConfigs[0]->stepType, true, true, false);
    }
}

} // namespace ostrel
