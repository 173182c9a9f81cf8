#pragma once

#include "client/tutorial/TutorialStageTable.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class Camera;
class Canvas;
class ScreenManagerEx;
class Material;
class Text;
enum class MissionResult : int32_t;
enum class MessageBoxResult : int32_t;

/// Leads a new player through the stages of the tutorial. It is kept across scene loads.
///
/// A stage is a bit of the completed-stage word that the server keeps. Its steps come from the stage tables; each is
/// played by the scene object that registered for its type. A step waits in the queue until its screen, its box and
/// its binder are ready, then plays its phases: the text panel, the mask with the hand, a dialogue.
class TutorialManager final : public Component, public SceneSingleton<TutorialManager>, public IClickHandler {
    OSTREL_OBJECT(TutorialManager, Component)
public:
    static constexpr std::string_view TutorialLoacalize = "Tutorial.";

    /// Asks the server for the completed-stage word. Called once a launch.
    void Init();

    bool CheckConditionStageStateComplete(ConditionTutorialStage stage) const {
        return CheckConditionStageStateComplete(static_cast<uint64_t>(stage));
    }
    /// Any one of the bits is enough.
    bool CheckConditionStageStateComplete(uint64_t stage) const;
    void SaveConditonTutorialState(ConditionTutorialStage stage) {
        SaveConditonTutorialState(static_cast<uint64_t>(stage));
    }
    /// The word known is only changed by the server's reply.
    void SaveConditonTutorialState(uint64_t stage);
    uint64_t ConditionTutorialFlag() const { return conditionTutorialFlag; }
    /// The server has told the word since `Init`. Until then every binder would take each stage for new.
    bool FlagKnown() const { return flagKnown; }

    bool InTutorial() const { return currentConfig != nullptr; }
    /// A step is under way that holds the map's view, as all do but those that give the map back and only watch.
    bool HoldsMapView() const;
    bool InTutorialStage(ConditionTutorialStage stage) const {
        return currentConfig && currentConfig->stage == static_cast<uint64_t>(stage);
    }
    bool InTutorialStep(GuideStepType step) const { return currentConfig && currentConfig->stepType == step; }
    bool DoingTutorial(GuideStepType step) const { return InTutorialStep(step); }
    bool IsTutorialIdle() const;
    const Ref<TutorialStepConfig>& GetCurrentTutorial() const { return currentConfig; }
    bool CanReload() const { return IsTutorialIdle() && queuedSteps.IsEmpty(); }
    void TryClearTutorial(uint64_t stage);
    /// Saves the stage as played and drops its steps, the current one too: for a step whose target is gone.
    void SkipStage(uint64_t stage);
    /// Takes a stage back, unsaved, as though it had never been asked for: for a lesson whose reason has gone before
    /// its last tap. False when its last tap has been taken, so that the stage is saved as usual.
    bool WithdrawStage(uint64_t stage);
    /// Ends `step` as if it had been played, and goes on: for a step whose aim the game reached without it. A step
    /// that has not come yet is gone over when the lesson reaches it.
    void PassStep(GuideStepType step);
    /// The game has gone on to the aim of `step` while its stage waited at an earlier step (the order cooked at once
    /// when the larder was full): the steps before it are gone over, and the lesson goes on at `step`.
    void CatchUp(GuideStepType step);
    void ClearState();
    void DebugTutorialIdle() const;
    std::string GetTutorialContent(GuideStepType step) const;
    /// For a step whose words depend on the game: `key` names the key of its text when the text shows, or gives
    /// an empty key for the step's own.
    void SetContentKey(GuideStepType step, Callback<std::string()> key) { contentKeys.Set(step, std::move(key)); }

    /// False when the step is refused, true when it is queued or its stage is complete already.
    bool TryNotifyTutorial(GuideStepType step, bool checkCompleted, bool checkSame, bool forceQueue);
    void RegisterTutorialItem(ITutorialBinder& binder) { RegisterTutorialItem(binder, binder.Step()); }
    /// The first binder of a type keeps it until it goes.
    void RegisterTutorialItem(ITutorialBinder& binder, GuideStepType step);
    void UnregisterTutorialItem(ITutorialBinder& binder) { UnregisterTutorialItem(binder, binder.Step()); }
    void UnregisterTutorialItem(ITutorialBinder& binder, GuideStepType step);
    const Dictionary<GuideStepType, Weak<ITutorialBinder>>& TutorialContainer() const { return tutorialContainer; }
    /// The camera that binders place the hand with.
    Ref<Camera> TutorialCamera() const;
    /// Where the tutorial layer sees a thing of the interface or of the map.
    Vector3 ToTutorialWorld(const SceneObject& target) const;
    /// The camera that draws a thing of the interface or of the map.
    static Ref<Camera> SeenBy(const SceneObject& target);

    /// Ends the current phase or step, and goes on.
    void TryMoveNextStep();
    /// The mask has reached its target: the player may click.
    void OnCircleMaskEnd();
    /// The text panel's button.
    void OnClick();
    void OnPointerClick(PointerEvent& event) override;
    void SetCircleMaskMaterial(bool isCircle);
    /// A box has its own shade behind it: over a box the lesson's shade is lighter, so that the box's other buttons
    /// are still seen whole and none looks greyed out, while the hole lights the one that the lesson is about.
    void SetShadeOverBox(bool overBox);
    void ShowTutorialContent();
    void ShowTutorialDialogue(Action callback, std::string text);
    void UnregisterDialogueCallBack() { DialogueCallback = nullptr; }

    Weak<SceneObject> circleMask;
    Weak<SceneObject> hand;
    /// The text panel, with the bool "Open" and the state "Open" on its animator.
    Weak<SceneObject> contentPanel;
    Weak<Text> contentText;
    float disableContentTime = 0.5f;
    Ref<Material> circleMaterial;
    Ref<Material> rectMaterial;
    /// Swallows the pointer while a step changes.
    Weak<SceneObject> inputMask;
    /// Unscaled seconds after the text opens before its button works.
    float contentActiveTime = 1;
    Weak<Canvas> canvas;
    List<Ref<TutorialStageTable>> tutorialConfigTables;
    /// Every stage counts as complete.
    bool disableTutorial = false;
    /// How many of the items that appear next get an arrow.
    int tutorialItemCount = 0;
    /// The item that list entries with a variable target look for.
    std::string cachedItemID;
    /// While either is set the queue waits.
    bool doingTutorial = false;
    bool doingHelicoper = false;
    /// No step starts while it is set.
    bool lockTutorial = false;

    /// Called whenever a badge gains a point.
    Event<> OnRedpointChanged;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void BuildRegistries();
    /// The back key that nothing else takes answers the lesson's text, which only its button closes.
    void WatchBackKey();
    void OnBackOnTheMap();
    void Client_ReplyGetTutorialFlagEvent(uint64_t flag);
    void Client_ReplySetTutorialFlagEvent(MissionResult result, uint64_t flag);
    void SubscribeConditionStages();

    void Enqueue(const Ref<TutorialStepConfig>& config);
    void AddPending(const Ref<TutorialStepConfig>& config);
    /// The step of the same stage before `config` that opened its box from the main screen, when its binder is there
    /// to play it again.
    Ref<TutorialStepConfig> BoxOpener(const TutorialStepConfig& config) const;
    /// Plays the box's opener again; false when there is none.
    bool StepBackToOpener(const TutorialStepConfig& config);
    /// The phases that the stage's table gives a step.
    int AuthoredPhases(GuideStepType step) const;
    Ref<TutorialStepConfig> PickCandidate() const;
    bool RelatedScreenShown(const TutorialStepConfig& config) const;
    void NotifyTutorial(GuideStepType step);
    void PlayFirstPhase(TutorialStepConfig& config, ITutorialBinder* binder);
    void PlayInteraction(TutorialStepConfig& config, ITutorialBinder& binder);
    /// Takes the mask and the hand away and lets the player's taps through again, as after the interaction.
    void GiveBackStepInput();
    /// A tap on the close button of the step's box shuts the box, as the back key does, and the lesson asks again;
    /// it is never the step's own tap.
    bool PressBoxClose(const TutorialStepConfig& config, Vector2 screen) const;
    /// Whether a screen point lies in the hole of the shade, or no shade shows.
    bool InHole(Vector2 screen) const;
    void OnDialogueEnd(MessageBoxResult result);
    void ShowPanel(std::string text);
    /// The text keeps clear of the control that the step's hole will open onto: when that lies under the text's own
    /// place, the text goes to the same place at the bottom.
    void PlaceContent();
    /// The text's button works, and looks it, only once the text has stood for its first second.
    void SetContentButtonReady(bool ready);
    void CloseContent();
    void SetMaskShown(bool shown);
    void UpdateMaskFrame();

    bool TryShowTutorialHint(const TutorialStepConfig& config);
    bool TryDoSystemUnlock(const TutorialStepConfig& config);
    void OnTutorialHintResult(MessageBoxResult result);
    void OnSystemUnlockResult(MessageBoxResult result);
    void FollowUp(const std::string& nextMessageBox, const std::string& nextMenu, GuideStepType nextStep);

    Routine CloseContentLater();
    Routine MoveOnAfterClick();
    Routine MoveOnAfterDialogue();
    Routine NotifyOnceBoxShut(Ref<TutorialStepConfig> config);

    static void SetInputState(std::string_view key, bool value);
    /// The queue holds the pointer only while a step waits its half second; whatever ends the wait gives it back.
    void EndQueueWait();
    /// Where a step asked for before the first of this launch starts stands: the lesson under way at the quit first.
    int LaunchOrder(const TutorialStepConfig& config) const;
    void RememberUnderWay(uint64_t stage) const;

    List<Ref<ConditionTutorialConfig>> tutorialConfigs;
    List<SystemUnlockConfig> systemUnlockConfigs;
    List<TutorialHintConfig> tutorialHintConfigs;
    Dictionary<GuideStepType, Ref<TutorialStepConfig>> tutorialConfigContainer;
    Dictionary<GuideStepType, Weak<ITutorialBinder>> tutorialContainer;
    Dictionary<uint64_t, SystemUnlockConfig> unlockConfigContainer;
    Dictionary<uint64_t, TutorialHintConfig> tutorialHintConfigContainer;
    Dictionary<GuideStepType, Ref<TutorialStepConfig>> pendingConfigs;
    Dictionary<GuideStepType, Callback<std::string()>> contentKeys;
    List<Ref<TutorialStepConfig>> queuedSteps;

    uint64_t conditionTutorialFlag = 0;
    bool flagKnown = false;
    /// Every bit saved in this run, so that a second save before the first reply keeps the first bit.
    uint64_t savedStages = 0;
    Ref<TutorialStepConfig> currentConfig;
    std::optional<SystemUnlockConfig> unlockConfig;
    std::optional<TutorialHintConfig> tutorialHintConfig;
    bool ignoreInput = false;
    /// The interaction of the current step is playing: its mask has reached the target.
    bool interactionPlaying = false;
    float waitTime = 0;
    bool queueWaiting = false;
    /// Until the first step of a launch starts, the steps asked for wait in the order of the tables, the lesson that
    /// was under way at the quit first, so that a relaunch keeps the order of a run without one.
    bool launchOrdered = false;
    uint64_t underWayAtLaunch = 0;
    Action DialogueCallback;
    bool canvasInit = false;
    /// The shade's colour as the layer gives it, taken back whenever the shade goes.
    std::optional<Color> authoredShade;
    /// The scene's screens, whose back key the manager answers while a text shows.
    Weak<ScreenManagerEx> backKeyScreens;
    double activeContentTime = 0;
    bool contentOpen = false;
    bool canClick = true;
    struct ContentPlace {
        Vector2 anchorMin, anchorMax, pivot, position;
    };
    /// Where the text's layout puts it.
    std::optional<ContentPlace> contentPlace;
};

} // namespace ostrel
