#pragma once

#include "client/tutorial/ConditionTutorialStage.h"
#include "client/tutorial/GuideStepType.h"
#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "engine/io/Asset.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/INotifyPropertyChanged.h"

namespace ostrel {

class ITutorialBinder;
class MissionItemModel;
enum class RedPointType : int32_t;

/// The phases of a step, as bits. Each bit is cleared once its phase has played.
namespace StepAction {
constexpr int None = 0;
/// The text panel.
constexpr int Intro = 1;
/// The mask, the hand and the binder's action.
constexpr int Interaction = 8;
/// A dialogue box.
constexpr int Dialogue = 16;
} // namespace StepAction

/// One step of a stage. The engine works on its own copies, which it compares by identity.
class TutorialStepConfig final : public Object {
    OSTREL_OBJECT(TutorialStepConfig, Object)
public:
    /// A fresh copy of what the table says, without anything the engine filled in.
    Ref<TutorialStepConfig> CopyAuthored() const;

    bool Has(int phase) const { return (introStep & phase) != 0; }
    void Clear(int phase) { introStep &= ~phase; }

    GuideStepType stepType = GuideStepType::None;
    /// The phase bits still to play.
    int introStep = StepAction::None;
    /// When the step ends its stage is saved as complete.
    bool checkPoint = false;
    /// Interaction clicks needed before the step moves on.
    int repeatCount = 0;
    /// The screen state that must be on top, and the box that must be open (empty: none may be).
    std::string relateMenu = "MainMenu";
    std::string relateMsgBox;
    std::string dialogueID;
    /// Goes to the front of the queue.
    bool important = false;
    /// Reached through a chain, it is queued instead of started at once.
    bool interrupt = false;
    /// Shows the stage's hint box, or its system-unlock box, instead of playing.
    bool tutorialHint = false;
    bool systemUnlock = false;
    bool disableHand = false;
    /// On the last step of a table: the chain goes on with the first step of the next table.
    bool autoLinkNextStage = false;
    /// The guide step reported when the step starts; empty for none.
    std::string tutorialStepId;
    uint64_t stage = 0;

    // Filled in by the engine.
    Weak<ITutorialBinder> item;
    int currentCount = 0;
    /// The game reached the step's aim before the step came: the lesson goes over it.
    bool passed = false;
    Ref<TutorialStepConfig> nextConfig;
    bool headConfig = false;
};

/// What starts a stage by itself: missions, and perhaps a badge.
class ConditionTutorialConfig final : public Object {
    OSTREL_OBJECT(ConditionTutorialConfig, Object)
public:
    Ref<ConditionTutorialConfig> CopyAuthored() const;

    /// The condition mission is done, and the additional one too if there is one.
    bool CheckCompleted() const;
    void MissionModel_PropertyChanged(Object& sender, PropertyName name);
    void RedpointStateChanged();

    uint64_t stage = 0;
    int conditionMission = 0;
    int addtionMission = 0;
    /// None: no badge is needed.
    RedPointType pointType{};
    List<Ref<TutorialStepConfig>> stepConfigs;

    Weak<MissionItemModel> missionModel;
    Weak<MissionItemModel> addtionMissionModel;

private:
    void AskForFirstStep() const;
};

/// The box that shows a stage's new feature.
struct SystemUnlockConfig {
    uint64_t stage = 0;
    std::string iconName;
    /// These three are text keys.
    std::string title;
    std::string description;
    std::string introTip;
    /// What follows the box: a box, else a screen state, else a step.
    std::string nextMessageBox;
    std::string nextMenu;
    GuideStepType nextStep = GuideStepType::None;
    OSTREL_STRUCT(stage, iconName, title, description, introTip, nextMessageBox, nextMenu, nextStep)
};

/// The box that explains a stage.
struct TutorialHintConfig {
    uint64_t stage = 0;
    std::string title;
    std::string animAsset;
    std::string description;
    std::string nextMessageBox;
    std::string nextMenu;
    GuideStepType nextStep = GuideStepType::None;
    OSTREL_STRUCT(stage, title, animAsset, description, nextMessageBox, nextMenu, nextStep)
};

/// The steps and boxes of one stage, as a file under "Tutorial/".
class TutorialStageTable final : public Asset {
    OSTREL_OBJECT(TutorialStageTable, Asset)
public:
    Ref<ConditionTutorialConfig> tutorialConfig = New<ConditionTutorialConfig>();
    SystemUnlockConfig systemUnlockConfig;
    TutorialHintConfig tutorialHintConfig;
};

/// A scene object that plays one step of a stage.
class ITutorialBinder {
public:
    virtual ~ITutorialBinder() = default;

    /// Plays the step's action, or the mask's focus, and calls `completed` when it is done.
    virtual void OnTriggerTutorial(Action completed) = 0;
    /// The player clicked during the interaction.
    virtual void OnClick() {}
    virtual void SetHandPosition(SceneObject& /*hand*/) {}
    virtual GuideStepType Step() const = 0;
    /// As a rule: its object is active in the scene.
    virtual bool ValidTutorialState() const = 0;
    /// The binder decides when the text panel shows, and calls `show` then.
    virtual void OverrideShowContent(Action show) { show(); }
    virtual bool IsOverrideContent() const { return false; }
    /// Whether what the step points at is there to be pointed at now.
    virtual bool HasTarget() const { return true; }
    /// The step has given the map back and only watches: the view is the player's to move and zoom meanwhile.
    virtual bool LeavesMapToPlayer() const { return false; }
};

/// A binder that may refuse its step when it comes.
class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    virtual bool CheckCondition() const = 0;
};

} // namespace ostrel
