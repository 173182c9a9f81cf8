/*
 * Plays tutorial steps one at a time from a queue, gated by a word of completed stages that the
 * server keeps. OnCreate flattens the stage tables into a map from step type to config, chained
 * through nextConfig. TryNotifyTutorial queues a step, OnUpdate starts it once nothing else plays
 * and its screen shows, and NotifyTutorial plays its first remaining phase through the binder
 * registered for that type. A finished phase clears its bit and leads to TryMoveNextStep, which
 * repeats the step, advances the chain or ends it. While currentConfig is set the queue stands
 * still, so a path that drops a step has to empty it and give back the input the step held.
 */
#include "client/tutorial/TutorialManager.h"

#include "client/panels/menu/RedPointViewModel.h"
#include "client/panels/missions/DialogueViewModel.h"
#include "client/panels/missions/MissionItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/effects/UIItemFlyManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/presentation/screens/ScreenStates.h"
#include "client/tutorial/MaskTutorialItem.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/binders/ScreenRectBinders.h"
#include "server/link/ClientService.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

// Serves both the queue's wait in OnUpdate and the quiet time in NotifyOnceBoxShut, so a change
// here moves both.
constexpr float queueWaitTime = 0.5f;
// Holds the stage whose step was last started and not yet saved; 0 stands for none.
constexpr std::string_view underWayPrefsKey = "Ostrel.Tutorial.UnderWay";
constexpr float clickSettleTime = 0.3f;
// The queue's wait, a step's mask and the frame after a dialogue each hold input under a key of
// their own, and each hold is given back under the key it was taken with.
constexpr std::string_view managerInputKey = "TutorialManager";
constexpr std::string_view stepInputKey = "TutorialStep";
constexpr std::string_view dialogueInputKey = "Temp";
/// How much of its darkness the shade keeps over a box, which has already darkened the map behind it.
constexpr float boxShadeShare = 0.4f;

std::string StageName(uint64_t stage) {
    return Format("{0}", stage);
}

} // namespace

OSTREL_REFLECT(TutorialManager) {
    OSTREL_FIELDS(circleMask, hand, contentPanel, contentText, disableContentTime, circleMaterial, rectMaterial,
                  inputMask, contentActiveTime, canvas, tutorialConfigTables, disableTutorial, tutorialItemCount,
                  cachedItemID, doingTutorial, doingHelicoper);
    OSTREL_READ_ONLY(ConditionTutorialFlag);
    OSTREL_READ_ONLY(InTutorial);
    OSTREL_COMMANDS(OnClick);
}

// Building the registries

void TutorialManager::OnCreate() {
    Node().KeepAcrossScenes();
    SetInstance(this);
    ClientService& client = ClientService::Instance();
    client.ReplyGetTutorialFlagEvent.Add(this, &Self::Client_ReplyGetTutorialFlagEvent);
    client.ReplySetTutorialFlagEvent.Add(this, &Self::Client_ReplySetTutorialFlagEvent);
    BuildRegistries();
    // Has to be read before anything changes the overlay's alpha, since SetShadeOverBox works out
    // its values from this colour.
    if (const Ref<Graphic> overlay = circleMask ? circleMask->Find<Graphic>() : nullptr) {
        authoredShade = overlay->Color();
    }
    // Read once, before this launch writes the preference: LaunchOrder has to know the stage the
    // last session left unfinished, not the one that starts now.
    underWayAtLaunch = static_cast<uint64_t>(Preferences::Instance().GetInt(underWayPrefsKey));
    SetMaskShown(false);
    if (hand) {
        hand->SetActive(false);
    }
    if (contentPanel) {
        contentPanel->SetActive(false);
        if (const Ref<Button> next = contentPanel->FindInChildren<Button>(Inactive::Include)) {
            next->Clicked.Add(this, &Self::OnClick);
        }
    }
    if (inputMask) {
        inputMask->SetActive(false);
    }
}

void TutorialManager::OnDestroy() {
    // Unsubscribes from the manager that was really subscribed to, which need not be the current
    // instance any more.
    if (const Ref<ScreenManagerEx> screens = backKeyScreens) {
        screens->BackOnTheMap.Remove(this, &Self::OnBackOnTheMap);
    }
    ClientService& client = ClientService::Instance();
    client.ReplyGetTutorialFlagEvent.Remove(this, &Self::Client_ReplyGetTutorialFlagEvent);
    client.ReplySetTutorialFlagEvent.Remove(this, &Self::Client_ReplySetTutorialFlagEvent);
    // If another manager has taken the instance meanwhile, it keeps it.
    if (Instance().Get() == this) {
        SetInstance(nullptr);
    }
}

void TutorialManager::BuildRegistries() {
    for (const Ref<TutorialStageTable>& table : tutorialConfigTables) {
        if (!table) {
            continue;
        }
        // Play uses up the phases of a step, and AuthoredPhases reads them back from the table, so
        // the registries work on a copy and leave the table as authored.
        const Ref<ConditionTutorialConfig> condition = table->tutorialConfig->CopyAuthored();
        // A table may fill in any of the three sections; stage 0 marks one that it does not use.
        if (condition->stage != 0) {
            if (condition->stepConfigs.IsEmpty()) {
                Log::Warning("The tutorial table {0} has a stage but no steps; it is left out", table->Name());
            } else {
                tutorialConfigs.Add(condition);
            }
        }
        if (table->systemUnlockConfig.stage != 0) {
            systemUnlockConfigs.Add(table->systemUnlockConfig);
        }
        if (table->tutorialHintConfig.stage != 0) {
            tutorialHintConfigs.Add(table->tutorialHintConfig);
        }
    }

    Ref<TutorialStepConfig> lastRegistered;
    for (const Ref<ConditionTutorialConfig>& condition : tutorialConfigs) {
        const Ref<TutorialStepConfig>& head = condition->stepConfigs[0];
        // Joins the end of one table to the head of the next. The reference is emptied after
        // linking, so that a table which registers no step of its own cannot have the link
        // overwritten by the table after it.
        if (lastRegistered && lastRegistered->autoLinkNextStage) {
            lastRegistered->nextConfig = head;
            lastRegistered = nullptr;
        }
        head->headConfig = true;
        Ref<TutorialStepConfig> previous;
        for (const Ref<TutorialStepConfig>& step : condition->stepConfigs) {
            if (tutorialConfigContainer.Contains(step->stepType)) {
                continue; // The first table to name a step type keeps it.
            }
            step->stage = condition->stage;
            // Only steps registered from this table are chained: with A, B, C authored and B taken
            // by an earlier table, A leads straight to C.
            if (previous) {
                previous->nextConfig = step;
            }
            tutorialConfigContainer.Add(step->stepType, step);
            previous = step;
            lastRegistered = step;
        }
    }
    for (const SystemUnlockConfig& config : systemUnlockConfigs) {
        unlockConfigContainer.TryAdd(config.stage, config);
    }
    for (const TutorialHintConfig& config : tutorialHintConfigs) {
        tutorialHintConfigContainer.TryAdd(config.stage, config);
    }
    currentConfig = nullptr;
}

// The completed-stage word

void TutorialManager::Init() {
    // These calls only ask. The completed word arrives later through
    // Client_ReplyGetTutorialFlagEvent, which also subscribes the stages that start from missions.
    IServerService& server = *ClientService::Instance().ServerService();
    server.GetTutorialState();
    server.GetTutorialFlag();
}

// Stages are bits of one word: with a flag of 5 (binary 101), stage 4 is complete and stage 2 is
// not. With the tutorial disabled every stage counts as complete, so callers need no check of
// their own.
bool TutorialManager::CheckConditionStageStateComplete(uint64_t stage) const {
    return disableTutorial || (conditionTutorialFlag & stage) != 0;
}

// Sends the stage to the server without marking it complete here; conditionTutorialFlag changes
// only when a reply comes. savedStages bridges the gap: with a known word of 1, saving stage 4
// sends 5, and saving stage 8 before any reply sends 13 and not 9, which would lose stage 4.
void TutorialManager::SaveConditonTutorialState(uint64_t stage) {
    if ((conditionTutorialFlag & stage) != 0) {
        return;
    }
    if (static_cast<uint64_t>(Preferences::Instance().GetInt(underWayPrefsKey)) == stage) {
        RememberUnderWay(0);
    }
    // Until the server has answered, the known word lacks what was saved before; send that too.
    savedStages |= stage;
    ClientService::Instance().ServerService()->SetTutorialFlag(conditionTutorialFlag | savedStages);
}

void TutorialManager::Client_ReplyGetTutorialFlagEvent(uint64_t flag) {
    conditionTutorialFlag = flag;
    flagKnown = true;
    SubscribeConditionStages();
}

void TutorialManager::Client_ReplySetTutorialFlagEvent(MissionResult result, uint64_t flag) {
    if (result == MissionResult::Success) {
        conditionTutorialFlag = flag;
    }
}

void TutorialManager::SubscribeConditionStages() {
    for (const Ref<ConditionTutorialConfig>& config : tutorialConfigs) {
        // A stage without a mission of its own is not started from here, and neither is one
        // already completed.
        if (disableTutorial || (conditionTutorialFlag & config->stage) != 0 || config->conditionMission == 0) {
            continue;
        }
        const Ref<MissionItemModel> mission = GameStateManager::Instance().TryGetMissionModel(config->conditionMission);
        if (!mission) {
            return; // The stages after it start through their controllers.
        }
        config->missionModel = mission;
        mission->PropertyChanged.Add(config.Get(), &ConditionTutorialConfig::MissionModel_PropertyChanged);
        if (const Ref<MissionItemModel> addition =
                GameStateManager::Instance().TryGetMissionModel(config->addtionMission)) {
            config->addtionMissionModel = addition;
            addition->PropertyChanged.Add(config.Get(), &ConditionTutorialConfig::MissionModel_PropertyChanged);
        }
        if (config->pointType != RedPointType::None) {
            OnRedpointChanged.Add(config.Get(), &ConditionTutorialConfig::RedpointStateChanged);
        }
        // The condition may have been met before the subscription, in which case no change would
        // come to report it, so it is tested once right away.
        if (config->CheckCompleted()) {
            TryNotifyTutorial(config->stepConfigs[0]->stepType, true, true, false);
        }
    }
}

// Queries

bool TutorialManager::HoldsMapView() const {
    if (!currentConfig) {
        return false;
    }
    // A step whose binder has not registered counts as holding the view.
    const Ref<ITutorialBinder> binder = tutorialContainer.Get(currentConfig->stepType);
    return !binder || !binder->LeavesMapToPlayer();
}

bool TutorialManager::IsTutorialIdle() const {
    return (!currentConfig || currentConfig->stepType == GuideStepType::None) && !doingTutorial;
}

void TutorialManager::TryClearTutorial(uint64_t stage) {
    // Lets go of the current step only when its stage counts as complete; an unfinished stage
    // stays as it is.
    if (currentConfig && currentConfig->stage == stage && CheckConditionStageStateComplete(stage)) {
        currentConfig = nullptr;
    }
}

// Saving alone does not stop a stage that is queued or playing, so its steps are also taken out of
// the queue, out of the pending map and out of currentConfig, and input held by an interaction is
// given back.
void TutorialManager::SkipStage(uint64_t stage) {
    SaveConditonTutorialState(stage);
    queuedSteps.RemoveWhere([&](const Ref<TutorialStepConfig>& config) { return config->stage == stage; });
    if (currentConfig && currentConfig->stage == stage) {
        pendingConfigs.Remove(currentConfig->stepType);
        currentConfig = nullptr;
        GiveBackStepInput();
    }
}

// Takes a stage back as though it had not been asked for. False means it is too late, because the
// stage is complete or its last step is done and only waits to be saved; true is also the answer
// when none of its steps was queued or playing.
bool TutorialManager::WithdrawStage(uint64_t stage) {
    if (CheckConditionStageStateComplete(stage)) {
        return false;
    }
    const bool current = currentConfig && currentConfig->stage == stage;
    if (current && currentConfig->introStep == StepAction::None && currentConfig->checkPoint) {
        return false; // Tapped, and about to be saved.
    }
    queuedSteps.RemoveWhere([&](const Ref<TutorialStepConfig>& config) { return config->stage == stage; });
    // The steps are played again from the start when the stage is asked for once more.
    for (const auto& [step, config] : tutorialConfigContainer) {
        if (config->stage == stage) {
            pendingConfigs.Remove(step);
            // Play clears phases, counts taps and sets `passed` on the shared config. Without this
            // reset a second run would find phases missing or steps gone over.
            config->introStep = AuthoredPhases(step);
            config->currentCount = 0;
            config->passed = false;
        }
    }
    if (current) {
        currentConfig = nullptr;
        GiveBackStepInput();
        if (contentOpen) {
            CloseContent();
        }
    }
    if (static_cast<uint64_t>(Preferences::Instance().GetInt(underWayPrefsKey)) == stage) {
        RememberUnderWay(0);
    }
    return true;
}

// Forgets what belongs to the current scene: binders, queue, pending steps and the step under way.
// The registries and the completed word stay. Resetting canvasInit makes the next NotifyTutorial
// hand its camera to the fly manager again.
void TutorialManager::ClearState() {
    for (const Ref<ConditionTutorialConfig>& config : tutorialConfigs) {
        for (const Ref<TutorialStepConfig>& step : config->stepConfigs) {
            step->item = nullptr;
        }
    }
    pendingConfigs.Clear();
    queuedSteps.Clear();
    ignoreInput = false;
    interactionPlaying = false;
    canvasInit = false;
    currentConfig = nullptr;
    unlockConfig.reset();
    tutorialContainer.Clear();
}

void TutorialManager::DebugTutorialIdle() const {
    if (!currentConfig) {
        return Log::Info("Developer:<color=red>{0}</color>", doingTutorial);
    }
    Log::Info("Developer:<color=red>{0}</color>", StageName(currentConfig->stage));
    if (currentConfig->stepType != GuideStepType::None) {
        Log::Info("Developer:<color=red>{0}</color>", currentConfig->stepType);
    }
    Log::Info("Developer:<color=red>{0}</color>", doingTutorial);
}

std::string TutorialManager::GetTutorialContent(GuideStepType step) const {
    // A chooser may pick another text for the step; when it returns an empty key, the key built
    // from the step type is used.
    if (const Callback<std::string()>* chooser = contentKeys.Find(step); chooser && *chooser) {
        if (const std::string key = (*chooser)(); !key.empty()) {
            return Localized(key);
        }
    }
    return Localized(Format("{0}{1}", TutorialLoacalize, step));
}

Ref<Camera> TutorialManager::TutorialCamera() const {
    if (const Ref<UIItemFlyManager> fly = UIItemFlyManager::Instance(); fly && fly->uiCamera) {
        return fly->uiCamera;
    }
    return canvas ? Canvas::CameraOf(canvas->Node()) : nullptr;
}

Ref<Camera> TutorialManager::SeenBy(const SceneObject& target) {
    const Ref<Camera> canvasCamera = Canvas::CameraOf(target);
    return canvasCamera ? canvasCamera : Camera::Main();
}

// Carries a position over by way of the screen: an object seen at pixel (400, 300) gets the world
// point that the tutorial camera shows at that same pixel. When both are seen by one camera, or a
// camera is lacking, the object's own position is returned.
Vector3 TutorialManager::ToTutorialWorld(const SceneObject& target) const {
    const Ref<Camera> seenBy = SeenBy(target);
    const Ref<Camera> tutorialCamera = TutorialCamera();
    if (!seenBy || !tutorialCamera || seenBy == tutorialCamera) {
        return target.Position();
    }
    return tutorialCamera->ScreenToWorld(seenBy->WorldToScreen(target.Position()));
}

// Asking for steps and registering binders

bool TutorialManager::TryNotifyTutorial(GuideStepType step, bool checkCompleted, bool checkSame, bool forceQueue) {
    // True means the step was queued, or that `checkCompleted` found its stage already done. False
    // means the type is unknown, or that the step is already queued or pending and was not added a
    // second time.
    const Ref<TutorialStepConfig> config = tutorialConfigContainer.Get(step);
    if (!config) {
        return false;
    }
    if (checkCompleted && CheckConditionStageStateComplete(config->stage)) {
        return true;
    }
    if (checkSame && queuedSteps.Contains(config)) {
        return false;
    }
    const bool idle = !currentConfig || currentConfig->stepType == GuideStepType::None;
    // Asked for while no step is current, the step is also kept as pending, so that
    // RegisterTutorialItem can queue it again when its binder comes. `forceQueue` goes round this
    // and takes no notice of a pending entry.
    if (!forceQueue && idle) {
        if (pendingConfigs.Contains(step)) {
            return false;
        }
        pendingConfigs.Set(step, config);
    }
    Enqueue(config);
    return true;
}

// An important step goes to the very front, ahead of important ones queued earlier. Before the
// first start of a launch the others are sorted: with orders 0 and 2 waiting, a step of order 1 is
// inserted at index 1. Equal orders keep the sequence in which they were asked for.
void TutorialManager::Enqueue(const Ref<TutorialStepConfig>& config) {
    if (config->important) {
        queuedSteps.Insert(0, config);
    } else if (!launchOrdered) {
        // Until the first step of this launch starts, the steps asked for wait in the order of the tables.
        const int later = queuedSteps.IndexWhere([&](const Ref<TutorialStepConfig>& queued) {
            return !queued->important && LaunchOrder(*queued) > LaunchOrder(*config);
        });
        queuedSteps.Insert(later < 0 ? queuedSteps.Count() : later, config);
    } else {
        queuedSteps.Add(config);
    }
}

void TutorialManager::AddPending(const Ref<TutorialStepConfig>& config) {
    pendingConfigs.TryAdd(config->stepType, config);
}

void TutorialManager::RegisterTutorialItem(ITutorialBinder& binder, GuideStepType step) {
    // The first binder to register for a type keeps it until it unregisters; later ones are
    // ignored.
    if (tutorialContainer.Get(step)) {
        return;
    }
    tutorialContainer.Set(step, &binder);
    if (const Ref<TutorialStepConfig> config = tutorialConfigContainer.Get(step)) {
        config->item = &binder;
    }
    // A step was waiting for this binder. It goes back through the queue, and currentConfig is
    // emptied because OnUpdate starts nothing while a step is current.
    if (const Ref<TutorialStepConfig> pending = pendingConfigs.Get(step)) {
        currentConfig = nullptr;
        interactionPlaying = false;
        Enqueue(pending);
    }
}

void TutorialManager::UnregisterTutorialItem(ITutorialBinder& binder, GuideStepType step) {
    // Only the binder that holds the type gives it up: a spare copy in a list that goes must not take its place.
    if (tutorialContainer.Get(step).Get() != &binder) {
        return;
    }
    tutorialContainer.Remove(step);
    const Ref<TutorialStepConfig> config = tutorialConfigContainer.Get(step);
    if (config) {
        config->item = nullptr;
    }
    pendingConfigs.Remove(step);
    // A binder that goes in the middle of its interaction (a box closed by the back key) must not leave the input
    // dead: the step waits, current and pending, for its binder to come back.
    if (!config || currentConfig != config || !config->Has(StepAction::Interaction)) {
        return;
    }
    GiveBackStepInput();
    // When an earlier step can open the box again, the lesson returns to that step. Otherwise this
    // one is kept pending, and RegisterTutorialItem picks it up when a binder for it appears.
    if (!StepBackToOpener(*config)) {
        AddPending(config);
    }
}

bool TutorialManager::StepBackToOpener(const TutorialStepConfig& config) {
    const Ref<TutorialStepConfig> opener = BoxOpener(config);
    if (!opener) {
        return false;
    }
    // The box is opened again as it was the first time: the step that led to it points there once more, without its
    // text.
    opener->introStep = AuthoredPhases(opener->stepType) & ~(StepAction::Intro | StepAction::Dialogue);
    opener->currentCount = 0;
    // The opener can only start from the queue once no step is current.
    currentConfig = nullptr;
    pendingConfigs.Set(opener->stepType, opener);
    // Taken out first, so that it cannot stand in the queue twice.
    queuedSteps.Remove(opener);
    Enqueue(opener);
    return true;
}

// Finds the step that leads directly to `config` in the same stage, is not tied to a box itself
// and has its binder registered now. A step that names no box has no opener.
Ref<TutorialStepConfig> TutorialManager::BoxOpener(const TutorialStepConfig& config) const {
    if (config.relateMsgBox.empty()) {
        return nullptr;
    }
    for (const auto& [step, candidate] : tutorialConfigContainer) {
        if (candidate->nextConfig.Get() == &config && candidate->stage == config.stage &&
            candidate->relateMsgBox.empty() && tutorialContainer.Get(step)) {
            return candidate;
        }
    }
    return nullptr;
}

// Reads the phases from the tables, because introStep in the registered config loses its bits as
// the step plays. An unknown type gives None.
int TutorialManager::AuthoredPhases(GuideStepType step) const {
    for (const Ref<TutorialStageTable>& table : tutorialConfigTables) {
        if (!table) {
            continue;
        }
        for (const Ref<TutorialStepConfig>& authored : table->tutorialConfig->stepConfigs) {
            if (authored->stepType == step) {
                return authored->introStep;
            }
        }
    }
    return StepAction::None;
}

void TutorialManager::PassStep(GuideStepType step) {
    const Ref<TutorialStepConfig> config = tutorialConfigContainer.Get(step);
    if (!config || CheckConditionStageStateComplete(config->stage)) {
        return;
    }
    if (currentConfig != config) {
        // Still to come, as when its box is shut while the step before it settles: the lesson goes over it then.
        config->passed = true;
        return;
    }
    config->Clear(StepAction::Intro | StepAction::Interaction | StepAction::Dialogue);
    pendingConfigs.Remove(step);
    queuedSteps.Remove(config);
    GiveBackStepInput();
    // CloseContentLater calls TryMoveNextStep by itself, so calling it here as well could move the
    // lesson on twice.
    if (contentOpen) {
        // The panel goes on once it has closed.
        return CloseContent();
    }
    TryMoveNextStep();
}

// Marks the steps between the current one and `step` as passed: in a chain A, B, C, D with A
// current and D asked for, these are B and C. They are collected first and marked only once the
// target is reached, so a target that lies behind, or in another stage, changes nothing.
void TutorialManager::CatchUp(GuideStepType step) {
    const Ref<TutorialStepConfig> target = tutorialConfigContainer.Get(step);
    const Ref<TutorialStepConfig> current = currentConfig;
    if (!target || !current || current == target || current->stage != target->stage) {
        return;
    }
    List<Ref<TutorialStepConfig>> between;
    for (Ref<TutorialStepConfig> next = current->nextConfig; next != target; next = next->nextConfig) {
        if (!next || next->stage != target->stage) {
            return; // `step` lies behind.
        }
        between.Add(next);
    }
    for (const Ref<TutorialStepConfig>& config : between) {
        config->passed = true;
    }
    // A step that still waits for its binder will not see it come; one that has had its tap goes on by itself.
    if (current->Has(StepAction::Interaction) && !tutorialContainer.Get(current->stepType)) {
        PassStep(current->stepType);
    }
}

// The queue

void TutorialManager::OnUpdate() {
    WatchBackKey();
    if (queuedSteps.IsEmpty() || !IsTutorialIdle()) {
        // The step that waited may have left the queue, its stage passed over, or begun by another road.
        return EndQueueWait();
    }
    const Ref<TutorialStepConfig> candidate = PickCandidate();
    // Only pauses the wait: unlike the returns through EndQueueWait, this one keeps the time
    // gathered so far.
    if (doingHelicoper) {
        return;
    }
    // While a game event plays no step starts, and the pointer is the event's to hold: the queue takes none of it.
    if (lockTutorial || !RelatedScreenShown(*candidate)) {
        return EndQueueWait();
    }
    // The exchange takes the input once per wait, and EndQueueWait returns it only if it was
    // taken, so the two calls stay paired however many frames the wait lasts.
    if (!std::exchange(queueWaiting, true)) {
        SetInputState(managerInputKey, false);
    }
    // The wait has to be unbroken: a frame that goes through EndQueueWait sets it back to zero.
    waitTime += App().Time().Delta();
    if (waitTime < queueWaitTime) {
        return;
    }
    EndQueueWait();
    queuedSteps.Remove(candidate);
    if (!candidate->tutorialStepId.empty()) {
        OstrelAnalyticsManager::Instance()->SendGuide(candidate->tutorialStepId);
    }
    // Compared for equality on purpose of phases: a step with nothing but a text or a dialogue
    // left needs no binder. One with Intro and Interaction together does not match and has to pass
    // the binder checks below.
    if (candidate->introStep == StepAction::Dialogue || candidate->introStep == StepAction::Intro) {
        currentConfig = candidate;
        return NotifyTutorial(candidate->stepType);
    }
    const Ref<ITutorialBinder> binder = tutorialContainer.Get(candidate->stepType);
    // The step leaves the queue here and returns to it when a binder registers for its type.
    if (!binder || !binder->ValidTutorialState()) {
        return AddPending(candidate);
    }
    const auto* component = dynamic_cast<const Component*>(binder.Get());
    // A registered binder whose object is hidden cannot be pointed at yet. The step goes to the
    // end of the queue, so the others get their turn before it.
    if (component && !component->Node().IsActiveInHierarchy()) {
        queuedSteps.Add(candidate);
        return;
    }
    currentConfig = candidate;
    NotifyTutorial(candidate->stepType);
}

void TutorialManager::EndQueueWait() {
    waitTime = 0;
    if (std::exchange(queueWaiting, false)) {
        SetInputState(managerInputKey, true);
    }
}

// Sort key for the first launch queue. With three tables, the stage left under way gets -1, the
// tables' stages get 0 to 2, and a stage found in no table gets 3 and goes last.
int TutorialManager::LaunchOrder(const TutorialStepConfig& config) const {
    if (config.stage == underWayAtLaunch) {
        return -1;
    }
    const int table = tutorialConfigs.IndexWhere(
        [&](const Ref<ConditionTutorialConfig>& condition) { return condition->stage == config.stage; });
    return table < 0 ? tutorialConfigs.Count() : table;
}

void TutorialManager::RememberUnderWay(uint64_t stage) const {
    Preferences& preferences = Preferences::Instance();
    // Called for every step that starts, so the preferences are written only when the stage really
    // changes.
    if (static_cast<uint64_t>(preferences.GetInt(underWayPrefsKey)) != stage) {
        preferences.SetInt(underWayPrefsKey, static_cast<int>(stage));
        preferences.Save();
    }
}

// The queue must not be empty. Among several steps, the first one that fits the open box, or that
// names only a menu while no box is open, goes ahead of the queue's order. With a plain step in
// front and a step for the open box behind it, the second is picked. If none fits, the front one
// is returned and RelatedScreenShown makes it wait.
Ref<TutorialStepConfig> TutorialManager::PickCandidate() const {
    if (queuedSteps.Count() == 1) {
        return queuedSteps[0];
    }
    const std::string openBox = MessageBoxManager::Instance() ? MessageBoxManager::Instance()->CurrentOpenMSG() : "";
    for (const Ref<TutorialStepConfig>& step : queuedSteps) {
        if (step->relateMsgBox.empty() && step->relateMenu.empty()) {
            continue;
        }
        if (step->relateMsgBox.empty() ? openBox.empty() : step->relateMsgBox == openBox) {
            return step;
        }
    }
    return queuedSteps[0];
}

// Both parts must match exactly: a step that names no box waits until no box is open, and the name
// of the top screen state has to equal relateMenu. While either manager is missing, no step starts
// from the queue.
bool TutorialManager::RelatedScreenShown(const TutorialStepConfig& config) const {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    if (!boxes || !screens) {
        return false;
    }
    const std::string& openBox = boxes->CurrentOpenMSG();
    if (config.relateMsgBox.empty() ? !openBox.empty() : config.relateMsgBox != openBox) {
        return false;
    }
    return screens->GetPeekStateName() == config.relateMenu;
}

// Playing a step

void TutorialManager::NotifyTutorial(GuideStepType step) {
    // The flag is set only once a fly manager exists, so the handover is tried again with each
    // step until then.
    if (!canvasInit && canvas) {
        if (const Ref<UIItemFlyManager> fly = UIItemFlyManager::Instance()) {
            fly->uiCamera = Canvas::CameraOf(canvas->Node());
            canvasInit = true;
        }
    }
    const Ref<TutorialStepConfig> config = tutorialConfigContainer.Get(step);
    if (!config) {
        return;
    }
    // Only the head is refused. Later steps of a stage that has already been saved, for example at
    // an earlier check point, still play to the end of the chain.
    if (config->headConfig && CheckConditionStageStateComplete(config->stage)) {
        currentConfig = nullptr;
        return;
    }
    // A hint or unlock box takes the place of the step's phases. The step stays current while the
    // box is open, which keeps the queue still; the box's result callback empties it.
    if (TryShowTutorialHint(*config) || TryDoSystemUnlock(*config)) {
        return;
    }
    currentConfig = config;
    // From here on Enqueue appends in the order of asking and no longer sorts by table.
    launchOrdered = true;
    if (!CheckConditionStageStateComplete(config->stage)) {
        RememberUnderWay(config->stage);
    }
    const Ref<ITutorialBinder> binder = config->item;
    // The step stays current as well as pending, so nothing else starts from the queue before its
    // binder registers again.
    if (binder && !binder->ValidTutorialState()) {
        return AddPending(config);
    }
    queuedSteps.Remove(config);
    if (const auto* condition = dynamic_cast<const ITutorialCondition*>(binder.Get());
        condition && !condition->CheckCondition()) {
        currentConfig = nullptr;
        return;
    }
    PlayFirstPhase(*config, binder.Get());
}

// Plays one phase per call, in the order text, interaction, dialogue. A step with Intro and
// Interaction shows its text first; closing it clears Intro, and TryMoveNextStep then comes back
// here for the interaction. A step with no phase left only triggers its binder and goes on when
// the binder calls back.
void TutorialManager::PlayFirstPhase(TutorialStepConfig& config, ITutorialBinder* binder) {
    if (config.Has(StepAction::Intro)) {
        if (binder && binder->IsOverrideContent()) {
            binder->OverrideShowContent({this, &Self::ShowTutorialContent});
        } else {
            ShowTutorialContent();
        }
    } else if (config.Has(StepAction::Interaction)) {
        if (!binder) {
            currentConfig = nullptr;
            return;
        }
        PlayInteraction(config, *binder);
    } else if (config.Has(StepAction::Dialogue)) {
        const Ref<DialogueViewModel> dialogues = DialogueViewModel::Instance();
        // A dialogue that cannot open never calls back; the step goes on without it.
        if (!dialogues || !dialogues->OpenDialogueMsg(config.dialogueID, {this, &Self::OnDialogueEnd})) {
            Log::Warning("The tutorial's dialogue {0} cannot be shown", config.dialogueID);
            OnDialogueEnd(MessageBoxResult::None);
        }
    } else {
        if (!binder) {
            currentConfig = nullptr;
            return;
        }
        // Taps are ignored until the binder's callback reaches TryMoveNextStep, which clears the
        // flag.
        ignoreInput = true;
        binder->OnTriggerTutorial({this, &Self::TryMoveNextStep});
    }
}

// Taps are shut out from here until the binder reports the end through OnCircleMaskEnd. The flags
// and the input key are set before the trigger, so that a binder which calls back at once does not
// have its result overwritten.
void TutorialManager::PlayInteraction(TutorialStepConfig& config, ITutorialBinder& binder) {
    ignoreInput = true;
    interactionPlaying = false;
    SetInputState(stepInputKey, false);
    SetMaskShown(true);
    binder.OnTriggerTutorial({this, &Self::OnCircleMaskEnd});
    // The trigger runs the binder's code, which may change the current step; the hand is then not
    // placed for the old one.
    if (hand && currentConfig.Get() == &config) {
        binder.SetHandPosition(*hand);
    }
    if (config.stepType == GuideStepType::UnlockFog1) {
        OstrelAnalyticsManager::Instance()->SendGuide("134");
    }
}

// Undoes what PlayInteraction took: shade, hand, flags and the input key. A path that drops a step
// in the middle of its interaction has to come through here, or the key stays held with no step to
// release it.
void TutorialManager::GiveBackStepInput() {
    SetMaskShown(false);
    if (hand) {
        hand->SetActive(false);
    }
    ignoreInput = false;
    interactionPlaying = false;
    SetInputState(stepInputKey, true);
}

void TutorialManager::OnCircleMaskEnd() {
    if (hand) {
        hand->SetActive(currentConfig && !currentConfig->disableHand);
    }
    ignoreInput = false;
    // Turns true only if the step is still current and still wants its tap; OnPointerClick takes
    // no tap for the hole before that.
    interactionPlaying = currentConfig && currentConfig->Has(StepAction::Interaction);
    SetInputState(stepInputKey, true);
}

void TutorialManager::OnDialogueEnd(MessageBoxResult) {
    if (currentConfig) {
        currentConfig->Clear(StepAction::Dialogue);
    }
    SetInputState(dialogueInputKey, false);
    StartRoutine(MoveOnAfterDialogue());
}

Routine TutorialManager::MoveOnAfterDialogue() {
    co_await NextFrame();
    // The input key is given back only after the next step has begun, so a hold which that step
    // takes for its own interaction is already in place.
    TryMoveNextStep();
    SetInputState(dialogueInputKey, true);
}

// Clicks

void TutorialManager::WatchBackKey() {
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    // Runs every frame because the screen manager may appear later than this object or be
    // replaced; a new one is subscribed to once.
    if (!screens || screens.Get() == backKeyScreens.Get()) {
        return;
    }
    screens->BackOnTheMap.Add(this, &Self::OnBackOnTheMap);
    backKeyScreens = screens;
}

void TutorialManager::OnBackOnTheMap() {
    // canClick is false while the text is already closing, and the back key then gets no answer.
    if (contentOpen && canClick && currentConfig && currentConfig->Has(StepAction::Intro)) {
        SayNotNow(Localized(TranslationID::Hint_LessonContinueFirst));
    }
}

void TutorialManager::OnPointerClick(PointerEvent& event) {
    if (!currentConfig || ignoreInput || currentConfig->stepType == GuideStepType::None) {
        return;
    }
    const Ref<TutorialStepConfig> config = currentConfig;
    if (config->Has(StepAction::Intro)) {
        ++config->currentCount;
        // Stays set until TryMoveNextStep clears it, so further taps on the layer are ignored
        // while the text closes.
        ignoreInput = true;
        if (App().Time().Unscaled() - activeContentTime > contentActiveTime) {
            // Only the panel's button closes the text now.
            return SayNotNow(Localized(TranslationID::Hint_LessonContinueFirst));
        }
        config->Clear(StepAction::Intro);
        return CloseContent();
    }
    // Taps while the text closes, or while a dialogue plays, are not the interaction.
    if (!interactionPlaying || PressBoxClose(*config, event.position)) {
        return;
    }
    // Only a tap in the hole is the step's; one on the shade around it is answered and taken by nothing.
    if (!InHole(event.position)) {
        return SayNotNow(Localized(TranslationID::Hint_LessonHoleFirst));
    }
    ++config->currentCount;
    ignoreInput = true;
    interactionPlaying = false;
    // Cleared before the binder's OnClick: if that click closes the box and the binder
    // unregisters, UnregisterTutorialItem sees a step that has had its tap and does not treat it
    // as interrupted.
    config->Clear(StepAction::Interaction);
    // With a repeatCount of 3 and a count starting at 0, the first two taps leave the shade up and
    // TryMoveNextStep sets Interaction again; the third hides shade and hand.
    if (config->currentCount >= config->repeatCount) {
        SetMaskShown(false);
        if (hand) {
            hand->SetActive(false);
        }
        if (config->stepType == GuideStepType::CollectTile && !config->tutorialStepId.empty()) {
            OstrelAnalyticsManager::Instance()->SendGuide(config->tutorialStepId);
        }
    }
    if (const Ref<ITutorialBinder> binder = config->item) {
        binder->OnClick();
    }
    // The last tap of a step that ends its stage does the stage's deed: the stage is saved with it, not after the
    // pause that follows, so that a quit meanwhile does not play the lesson again over a deed already done.
    if (config->checkPoint && config->currentCount >= config->repeatCount) {
        SaveConditonTutorialState(config->stage);
    }
    // The pane stays up through the pause that follows; MoveOnAfterClick takes it down before the
    // next step.
    if (inputMask) {
        inputMask->SetActive(true);
    }
    StartRoutine(MoveOnAfterClick());
}

// Lets the player leave the step's own box although its close button lies under the shade. The
// button is looked up in the box's panel, tested against the tap through the camera that sees it,
// and clicked by hand. True means the tap is used up, so the hole is not tested any more.
bool TutorialManager::PressBoxClose(const TutorialStepConfig& config, Vector2 screen) const {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    const Ref<MessageBoxItem> box =
        boxes && !config.relateMsgBox.empty() ? boxes->GetMessageBoxItem(config.relateMsgBox) : nullptr;
    const Ref<SceneObject> panel = box ? box->panel.Get() : nullptr;
    const Ref<SceneObject> close = panel ? panel->FindChild("Frame/Close") : nullptr;
    const Ref<Button> button = close && close->IsActiveInHierarchy() ? close->Find<Button>() : nullptr;
    const Ref<Camera> camera = close ? SeenBy(*close) : nullptr;
    if (!button || !camera || !LayoutRect::Of(*close).WorldBounds().Contains(camera->ScreenToWorld(screen).XY())) {
        return false;
    }
    button->Click();
    return true;
}

bool TutorialManager::InHole(Vector2 screen) const {
    const Ref<SceneObject> overlay = circleMask;
    const Ref<LayoutRect> rect = overlay && overlay->IsActiveInHierarchy() ? overlay->Find<LayoutRect>() : nullptr;
    const ShaderValue* hole = Graphics::Instance().Globals().Find(std::string(MaskTutorialItem::CircleMaskName));
    // With no shade shown there is nothing to miss.
    if (!rect || !hole) {
        return true;
    }
    const Vector2 local = rect->ScreenToLocal(screen);
    const auto& [x, y, width, height] = hole->numbers;
    // The global holds centre and full size in the overlay's own units. With a centre of (100, 50)
    // and a size of 80 by 40, a tap at (130, 60) is inside and one at (145, 50) is outside.
    return std::abs(local.x - x) <= width / 2 && std::abs(local.y - y) <= height / 2;
}

Routine TutorialManager::MoveOnAfterClick() {
    co_await Seconds(clickSettleTime);
    if (inputMask) {
        inputMask->SetActive(false);
    }
    TryMoveNextStep();
}

// Moving on

void TutorialManager::TryMoveNextStep() {
    // The common exit of texts, taps and dialogues. An interaction still to come is played,
    // missing repeats bring the interaction back, and only then does the chain advance.
    ignoreInput = false;
    interactionPlaying = false;
    if (!currentConfig) {
        return;
    }
    const Ref<TutorialStepConfig> config = currentConfig;
    if (config->Has(StepAction::Interaction)) {
        return NotifyTutorial(config->stepType);
    }
    if (config->currentCount < config->repeatCount) {
        config->introStep = StepAction::Interaction;
        return NotifyTutorial(config->stepType);
    }
    if (config->checkPoint) {
        // Covers check points that ended without a last tap, such as a dialogue. For a stage that
        // OnPointerClick has already saved, this adds nothing to the word.
        SaveConditonTutorialState(config->stage);
    }
    Ref<TutorialStepConfig> next = config->nextConfig;
    // A link into the next table may name a step object that an earlier table's step of that type replaced.
    if (next && tutorialConfigContainer.Get(next->stepType) != next) {
        next = tutorialConfigContainer.Get(next->stepType);
    }
    // At the end of the chain this is null, which makes the tutorial idle and lets the queue run
    // again.
    currentConfig = next;
    if (!next) {
        return;
    }
    if (next->passed) {
        next->Clear(StepAction::Intro | StepAction::Interaction | StepAction::Dialogue);
        return TryMoveNextStep();
    }
    if (next->Has(StepAction::Interaction) && !tutorialContainer.Get(next->stepType)) {
        // The box that the hole pressed open was shut again before its step came.
        const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
        const bool boxShut = boxes && !next->relateMsgBox.empty() && boxes->CurrentOpenMSG() != next->relateMsgBox;
        // Goes back only if the finished step was authored with an interaction, since only a tap
        // can have opened the box. Its live phases are used up by now, hence the look into the
        // tables.
        if (boxShut && (AuthoredPhases(config->stepType) & StepAction::Interaction) != 0 && StepBackToOpener(*next)) {
            return;
        }
        // `next` is already current, so the queue starts nothing else while the step waits for its
        // binder.
        return AddPending(next);
    }
    // Such a step is not played directly but goes through the queue, where an important step or
    // one that fits the open screen may come first. currentConfig is emptied beforehand, so that
    // the request counts as idle and is kept pending too.
    if (next->interrupt) {
        currentConfig = nullptr;
        TryNotifyTutorial(next->stepType, false, true, false);
        return;
    }
    if (next->relateMsgBox.empty() && MessageBoxManager::IsAnyOpen()) {
        // A box opened over the lesson meanwhile (the mission that the step before met): the step plays once it shuts.
        StartRoutine(NotifyOnceBoxShut(next));
        return;
    }
    NotifyTutorial(next->stepType);
}

// The config is passed by value because the coroutine outlives the caller's local reference. If
// 0.4 seconds have been quiet and a box opens, the count starts again from zero; if the step stops
// being current, the routine ends without playing it.
Routine TutorialManager::NotifyOnceBoxShut(Ref<TutorialStepConfig> config) {
    // A box that shuts may lead to another (a claimed mission to its dialogue): the step waits for a quiet moment.
    float quiet = 0;
    while (currentConfig == config && quiet < queueWaitTime) {
        co_await NextFrame();
        quiet = MessageBoxManager::IsAnyOpen() ? 0 : quiet + App().Time().Delta();
    }
    if (currentConfig == config) {
        NotifyTutorial(config->stepType);
    }
}

// Hint and system-unlock boxes

bool TutorialManager::TryShowTutorialHint(const TutorialStepConfig& config) {
    const TutorialHintConfig* hint = config.tutorialHint ? tutorialHintConfigContainer.Find(config.stage) : nullptr;
    if (!hint || !MessageBoxManager::Instance()) {
        return false;
    }
    // Kept for OnTutorialHintResult, which is handed only the box's result.
    tutorialHintConfig = *hint;
    MessageBoxManager::Instance()->Open("TutorialHintMessageBox",
                                        {.titleText = Localized(hint->title),
                                         .messageText = Localized(hint->description),
                                         .iconName = hint->animAsset,
                                         .resultCallback = {this, &Self::OnTutorialHintResult},
                                         .failedCallback = {this, [this] { OnTutorialHintResult({}); }}});
    // The stage is sent for saving as soon as the box has been asked for, without waiting for the
    // player's answer.
    SaveConditonTutorialState(config.stage);
    return true;
}

bool TutorialManager::TryDoSystemUnlock(const TutorialStepConfig& config) {
    const SystemUnlockConfig* unlock = config.systemUnlock ? unlockConfigContainer.Find(config.stage) : nullptr;
    if (!unlock || !MessageBoxManager::Instance()) {
        return false;
    }
    unlockConfig = *unlock;
    // The description is set as one line that never breaks between words.
    const std::string message = ReplaceAll(Localized(unlock->description), " ", "\u00A0");
    MessageBoxManager::Instance()->Open("SystemUnlockMessageBox",
                                        {.yesText = Localized(unlock->introTip),
                                         .titleText = Localized(unlock->title),
                                         .messageText = message,
                                         .iconName = unlock->iconName,
                                         .resultCallback = {this, &Self::OnSystemUnlockResult},
                                         // A box that cannot be shown must not hold the lesson: it counts as answered.
                                         .failedCallback = {this, [this] { OnSystemUnlockResult({}); }}});
    SaveConditonTutorialState(config.stage);
    return true;
}

void TutorialManager::OnTutorialHintResult(MessageBoxResult) {
    // Emptied before the follow-up, so that a step asked for there finds the tutorial idle.
    currentConfig = nullptr;
    if (tutorialHintConfig) {
        const TutorialHintConfig hint = *tutorialHintConfig;
        FollowUp(hint.nextMessageBox, hint.nextMenu, hint.nextStep);
    }
}

void TutorialManager::OnSystemUnlockResult(MessageBoxResult) {
    currentConfig = nullptr;
    if (unlockConfig) {
        // A local copy, because FollowUp takes its strings by reference while the box or step it
        // starts may set the member anew.
        const SystemUnlockConfig unlock = *unlockConfig;
        FollowUp(unlock.nextMessageBox, unlock.nextMenu, unlock.nextStep);
    }
}

// Follows one road only: a box goes before a menu, and a menu before a step. The step is asked for
// without the completed check, since its stage may be the very one that was just saved.
void TutorialManager::FollowUp(const std::string& nextMessageBox, const std::string& nextMenu, GuideStepType nextStep) {
    if (!nextMessageBox.empty()) {
        const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
        boxes->MsgboxNameStack().Clear();
        boxes->VirtualCloseCurrentMsgBox();
        boxes->Open(nextMessageBox, ScreenStates::DummyMsgboxArgs);
    } else if (!nextMenu.empty()) {
        ScreenManagerEx::Instance()->PushState(nextMenu);
    } else {
        TryNotifyTutorial(nextStep, false, true, false);
    }
}

// The text panel

void TutorialManager::ShowTutorialContent() {
    // A callback left from an earlier dialogue would otherwise run when this text closes, in place
    // of TryMoveNextStep.
    DialogueCallback = nullptr;
    ShowPanel(currentConfig ? GetTutorialContent(currentConfig->stepType) : "");
    // While the text names a control to press next, a tap beside it must not close the bubble or box that holds
    // that control: the pane under the text takes such taps as taps on the layer.
    if (inputMask && currentConfig && currentConfig->Has(StepAction::Interaction)) {
        inputMask->SetActive(true);
    }
}

void TutorialManager::ShowTutorialDialogue(Action callback, std::string text) {
    ShowPanel(std::move(text));
    // When the text closes, CloseContentLater runs this callback and does not move the lesson on
    // itself.
    DialogueCallback = std::move(callback);
}

void TutorialManager::ShowPanel(std::string text) {
    if (!contentPanel) {
        return;
    }
    if (contentText) {
        contentText->SetText(std::move(text));
    }
    PlaceContent();
    contentPanel->SetActive(true);
    if (const Ref<Animator> animator = contentPanel->Find<Animator>()) {
        animator->SetBool("Open", true);
        animator->Play("Open");
    }
    contentOpen = true;
    activeContentTime = App().Time().Unscaled();
    // The button stays greyed until OnLateUpdate finds that contentActiveTime has passed.
    SetContentButtonReady(false);
}

void TutorialManager::SetContentButtonReady(bool ready) {
    if (const Ref<Button> next = contentPanel ? contentPanel->FindInChildren<Button>(Inactive::Include) : nullptr) {
        next->SetInteractable(ready);
    }
}

void TutorialManager::PlaceContent() {
    LayoutRect& rect = LayoutRect::Of(*contentPanel);
    // The authored place is taken once, before the first change. Every later placing starts from
    // it, so calling this each frame does not make the panel drift.
    if (!contentPlace) {
        contentPlace = ContentPlace{rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition()};
    }
    const auto place = [&](bool mirrored) {
        // Mirrors top and bottom: an anchor at y 1 with an offset of -40 becomes an anchor at y 0
        // with an offset of 40.
        const auto flip = [mirrored](Vector2 share) { return mirrored ? Vector2(share.x, 1 - share.y) : share; };
        rect.SetAnchorMin(flip(contentPlace->anchorMin));
        rect.SetAnchorMax(flip(contentPlace->anchorMax));
        rect.SetPivot(flip(contentPlace->pivot));
        const Vector2 position = contentPlace->position;
        rect.SetAnchoredPosition(mirrored ? Vector2(position.x, -position.y) : position);
    };
    place(false);
    const Ref<ITutorialBinder> binder = currentConfig ? tutorialContainer.Get(currentConfig->stepType) : nullptr;
    const auto* mask = dynamic_cast<const MaskTutorialItem*>(binder.Get());
    // Only a text that is followed by an interaction under a mask has a hole to avoid. `mask` is
    // null whenever currentConfig is, so the last test never reads a missing step.
    if (!mask || !circleMask || !currentConfig->Has(StepAction::Interaction)) {
        return;
    }
    // Compared in the shade's space, where the hole's size is given.
    const auto toShade = circleMask->ToLocal();
    const auto inShade = [&](const Rect& world) {
        return Rect{toShade.Point(Vector3(world.min)).XY(), toShade.Point(Vector3(world.max)).XY()};
    };
    const Vector2 middle = toShade.Point(ToTutorialWorld(mask->FocusNode())).XY();
    const Vector2 reach = mask->maskSizeMin.XY() / 2;
    const Rect hole{middle - reach, middle + reach};
    // A control on a bubble that follows the map: the text keeps clear of the whole bubble, whose title says what the
    // control is for.
    const Ref<ScreenRectBinder> follower = mask->FocusNode().FindInParents<ScreenRectBinder>();
    const Ref<LayoutRect> card = follower ? follower->KeepInside().Get() : nullptr;
    const std::optional<Rect> bubble = card ? std::optional(inShade(card->WorldBounds())) : std::nullopt;
    // 2 when the text would cover the hole, 1 when only the bubble round it.
    const auto covers = [&](bool mirrored) {
        place(mirrored);
        const Rect text = inShade(rect.WorldBounds());
        return text.Overlaps(hole) ? 2 : bubble && text.Overlaps(*bubble) ? 1 : 0;
    };
    const int atTop = covers(false);
    if (atTop == 0) {
        return;
    }
    const int atBottom = covers(true);
    // `covers` has left the panel mirrored, so the choice is applied again. The mirrored place
    // wins if the authored one hides the hole, or if the mirrored one is quite clear. When the
    // authored place touches only the bubble and the mirrored one covers something too, the text
    // stays where it was authored.
    place(atTop == 2 || atBottom == 0);
}

// In its first second a tap anywhere closes the text and the button does nothing (it shows greyed until then); after
// it only the button does, so that a tap meant for the map does not close a text that has not been read.
void TutorialManager::OnClick() {
    if (!canClick || App().Time().Unscaled() - activeContentTime < contentActiveTime) {
        return;
    }
    // A text shown without a current step closes directly. With one, Intro has to be still open,
    // and it is cleared here so that TryMoveNextStep does not play the text again.
    if (currentConfig) {
        if (!currentConfig->Has(StepAction::Intro)) {
            return;
        }
        currentConfig->Clear(StepAction::Intro);
    }
    CloseContent();
}

void TutorialManager::CloseContent() {
    // Blocks further presses of the button until CloseContentLater has finished.
    canClick = false;
    if (contentPanel) {
        if (const Ref<Animator> animator = contentPanel->Find<Animator>()) {
            animator->SetBool("Open", false);
        }
    }
    StartRoutine(CloseContentLater());
}

Routine TutorialManager::CloseContentLater() {
    co_await Seconds(disableContentTime);
    if (contentPanel) {
        contentPanel->SetActive(false);
    }
    if (inputMask) {
        inputMask->SetActive(false);
    }
    // Both flags are set before the callback or the next step runs, since either may open the
    // panel again and would have its new state overwritten.
    contentOpen = false;
    canClick = true;
    if (DialogueCallback) {
        // A copy, because the callback may show another text and so replace DialogueCallback while
        // it is still running.
        const Action callback = DialogueCallback;
        callback();
    } else if (currentConfig) {
        TryMoveNextStep();
    }
}

// The mask

void TutorialManager::SetCircleMaskMaterial(bool isCircle) {
    if (!circleMask) {
        return;
    }
    if (const Ref<Graphic> overlay = circleMask->Find<Graphic>()) {
        // Changes only how the hole is drawn; InHole tests a rectangle in both cases.
        overlay->SetMaterial(isCircle ? circleMaterial : rectMaterial);
    }
}

void TutorialManager::SetShadeOverBox(bool overBox) {
    const Ref<Graphic> overlay = circleMask ? circleMask->Find<Graphic>() : nullptr;
    if (!overlay || !authoredShade) {
        return;
    }
    // Worked out from the authored alpha and not from the present one, so repeated calls do not
    // fade the shade further: an authored 0.5 gives 0.2 over a box each time.
    overlay->SetAlpha(overBox ? authoredShade->a * boxShadeShare : authoredShade->a);
}

void TutorialManager::SetMaskShown(bool shown) {
    if (!circleMask) {
        return;
    }
    circleMask->SetActive(shown);
    // The next step starts from the authored darkness, even if this one played over a box.
    if (!shown) {
        SetShadeOverBox(false);
    }
}

void TutorialManager::OnLateUpdate() {
    // The shade and the hand belong to the step under way: with none, whatever started them, they would hold every
    // tap for a step that is gone.
    if (!currentConfig || currentConfig->stepType == GuideStepType::None) {
        if (circleMask && circleMask->IsActiveInHierarchy()) {
            SetMaskShown(false);
        }
        if (hand && hand->IsActiveInHierarchy()) {
            hand->SetActive(false);
        }
    }
    UpdateMaskFrame();
    // A box that opens with the text is still growing: its control settles where it will stay.
    if (contentOpen && App().Time().Unscaled() - activeContentTime < contentActiveTime) {
        PlaceContent();
    } else if (contentOpen) {
        // Uses the same time limit as OnClick, so the button stops being greyed when its presses
        // begin to count.
        SetContentButtonReady(true);
    }
}

// The hole is given in the overlay's own units; the shader works in the world's.
void TutorialManager::UpdateMaskFrame() {
    if (!circleMask || !circleMask->IsActiveInHierarchy()) {
        return;
    }
    // Origin and inverse scale turn a world point into overlay units: with an origin x of 2 and a
    // scale of 0.01, world x 3 becomes (3 - 2) * 100 = 100. Set every frame while the shade shows,
    // so the hole stays right when the overlay moves or is scaled.
    const Vector2 origin = circleMask->Position().XY();
    const Vector2 scale = circleMask->Scale();
    Graphics::Instance().Globals().Set("_CircleMaskFrame", {origin.x, origin.y, 1 / scale.x, 1 / scale.y});
}

void TutorialManager::SetInputState(std::string_view key, bool value) {
    if (const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance()) {
        screens->SetInputState(key, value);
    }
}

} // namespace ostrel
