#pragma once

#include "client/tutorial/MapTutorialBinder.h"
#include "client/tutorial/MaskTutorialItem.h"
#include "client/tutorial/TutorialStepBinder.h"

namespace ostrel {

class DisplayZoneBlockItemModel;
class MainMissionItemModel;

/// A binder that registers when the scene starts unless its stage is complete, and goes when it is destroyed.
class StartRegisteredBinder : public TutorialStepBinder {
    OSTREL_OBJECT(StartRegisteredBinder, TutorialStepBinder)
protected:
    void OnStart() override;
};

/// Reveals a new button of the menu with a move, then points at it.
class SystemUnlockTutorialBinder final : public MaskTutorialItem {
    OSTREL_OBJECT(SystemUnlockTutorialBinder, MaskTutorialItem)
public:
    void OnTriggerTutorial(Action completed) override;
    /// The stage's text waits until the player is back on the main menu.
    bool IsOverrideContent() const override;
    void OverrideShowContent(Action show) override;

    Weak<SceneObject> unlockTarget;
    Weak<SceneObject> animationRoot;
    float unlockDuration = 0.5f;
    uint64_t stage = 0;
    /// The start and the end of the move, or nothing for none.
    List<Vector2> anchorPos;
    Curve posCurve = Curve::Line(0, 1);

private:
    void OnEnable() override;
    Routine Reveal();
    Routine ShowOnMainMenu(Action show);
};

/// Holds the first main mission locked until the enclosure's step lets it go.
class MainMissionLockPendingTutorialBinder final : public TutorialStepBinder {
    OSTREL_OBJECT(MainMissionLockPendingTutorialBinder, TutorialStepBinder)
public:
    void OnTriggerTutorial(Action completed) override;

    int mainMissionID = 0;
    int preMainMissionID = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPreviousMissionChanged();
    Routine WaitForUnlock();

    Weak<MainMissionItemModel> mainMission;
    Weak<MainMissionItemModel> preMainMission;
};

/// Moves the map's camera to a target, with the menu and the map's own input off meanwhile. Unlike the other binders
/// of the map it registers when the scene starts.
class FocusTutorialBinder final : public MapTutorialBinder {
    OSTREL_OBJECT(FocusTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;

    Weak<SceneObject> focusTarget;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Focus();
};

/// Waits for the player to press a real button, with an arrow on it meanwhile.
class UIIndicatorTutorialBinder final : public StartRegisteredBinder {
    OSTREL_OBJECT(UIIndicatorTutorialBinder, StartRegisteredBinder)
public:
    void OnTriggerTutorial(Action completed) override;

    Weak<SceneObject> indicator;
    Weak<Button> button;

private:
    Routine WaitForClick();
    void OnButtonClicked() { waitClick = false; }

    bool waitClick = false;
};

/// The mask on the speed-up button of a feeding order.
class FeedAccelerateTutorialBinder final : public MaskTutorialItem {
    OSTREL_OBJECT(FeedAccelerateTutorialBinder, MaskTutorialItem)
public:
    std::string displayZoneItemID;
    int block = 1;

private:
    void OnStart() override;

    Weak<DisplayZoneBlockItemModel> blockModel;
};

} // namespace ostrel
