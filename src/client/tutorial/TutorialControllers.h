#pragma once

#include "client/tutorial/ConditionTutorialStage.h"
#include "client/tutorial/GuideStepType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/binding/INotifyPropertyChanged.h"
#include "gamedata/Enums.h"
#include "server/link/Results.h"

namespace ostrel {

class BoxTileMapItemModel;
class Button;
class CollectFixTileMapItemModel;
class CollectTileMapItemModel;
class CropTileMapItemModel;
class DisplayZoneBlockItemModel;
class DisplayZoneItemModel;
class LockFogItemModel;
class MainMissionItemModel;
class MissionItemModel;
class NotifyCollectionChangedEventArgs;
class NutritionRoomTileMapItemModel;
class NutritionTileMapItemModel;
class TileMapItemModel;
class TutorialManager;

/// Watches one thing of the game and, once it holds, asks the tutorial for the first step of its stage. Once that
/// stage is complete it does nothing at all.
class TutorialTrigger : public Component {
    OSTREL_OBJECT(TutorialTrigger, Component)
public:
    GuideStepType step = GuideStepType::None;
    uint64_t stage = 0;
    /// The lesson sends a keeper: while every keeper is busy it waits, and says so, rather than ask for a keeper that
    /// cannot come.
    bool needsKeeper = false;

protected:
    bool StageComplete() const;
    /// An authored id that names nothing leaves the controller inert, with a word in the log.
    void WarnMissing(std::string_view what, std::string_view id) const;
    /// Asks for the step now, or once a keeper is free when the lesson needs one.
    void AskWhenReady();
    /// What asking for the step takes.
    virtual void AskNow();

private:
    Routine AskOnceKeeperFree();

    bool waitingForAnyKeeper = false;
};

/// Starts its stage once a main mission has reached a state.
class MissionStateTutorialController : public TutorialTrigger {
    OSTREL_OBJECT(MissionStateTutorialController, TutorialTrigger)
public:
    int mainMissionID = 0;
    MissionState targetMissionState = MissionState::Uncompleted;
    /// A step of the stage that points at something on the map: the stage waits until that is there, so that the
    /// lesson never begins with nothing to follow.
    GuideStepType targetStep = GuideStepType::None;

protected:
    void OnStart() override;
    void OnDestroy() override;
    /// True once the watch is over.
    virtual bool StartTutorial();
    void StopWatching();
    /// Until `targetStep`'s binder has its target, or the stage is saved meanwhile.
    Routine WaitForTarget();
    /// The mission to watch, and what it is called in a warning.
    virtual Ref<MissionItemModel> FindMission() const;
    virtual std::string_view MissionKind() const { return "main mission"; }

    Weak<MissionItemModel> mission;

private:
    bool ConditionHolds() const;
    bool TargetShows() const;
    void OnMissionChanged(Object& sender, PropertyName name);
    Routine AskOnceTargetShows();
};

/// Also opens the daily missions' button while its stage runs.
class DailyMissionTutorialController final : public MissionStateTutorialController {
    OSTREL_OBJECT(DailyMissionTutorialController, MissionStateTutorialController)
public:
    static inline bool inTutorial = false;

protected:
    bool StartTutorial() override;
};

/// Waits for the box mission's entry to arrive in the list, marks it, and then asks. Meanwhile it holds the mission
/// after it back.
class OpenBox2TutorialController final : public MissionStateTutorialController {
    OSTREL_OBJECT(OpenBox2TutorialController, MissionStateTutorialController)
public:
    int lockPendingMission = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    bool StartTutorial() override;

private:
    void OnFlagReply(MissionResult result, uint64_t flag);
    void StopWatchingStage();
    void ReleasePending();
    Routine WaitForMission();
    /// A box mission claimed before its lesson has no entry left to point at: the lesson is passed over, so that the
    /// mission after it is not held for good.
    bool SkipOnceClaimed();
    void OnBoxMissionChanged(Object&, PropertyName) { SkipOnceClaimed(); }

    Weak<MainMissionItemModel> boxMission;
    Weak<MainMissionItemModel> pendingMission;
    bool watchingReply = false;
};

/// Starts its stage the moment the mission before a main mission is unlocked.
class MissionUnlockTutorialController : public TutorialTrigger {
    OSTREL_OBJECT(MissionUnlockTutorialController, TutorialTrigger)
public:
    int preMainMissionID = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void OnPreviousMissionChanged();
    /// True, and the watch is over, when the previous mission has just been unlocked.
    bool TakeUnlock();

    Weak<MainMissionItemModel> preMission;

private:
    void OnPreviousMissionProperty(Object&, PropertyName) { OnPreviousMissionChanged(); }
};

/// Marks the previous mission as the one of the displayable animal once its entry is in the list, and then asks.
/// The lesson speaks of the mission as new: one that has gone on before the lesson came counts it as learnt.
class DisplayableTutorialController final : public MissionUnlockTutorialController {
    OSTREL_OBJECT(DisplayableTutorialController, MissionUnlockTutorialController)
protected:
    void OnDestroy() override;
    void OnPreviousMissionChanged() override;

private:
    Routine WaitForMission();
    /// True, and the stage saved as learnt, when the mission is no longer under way and its lesson has not begun.
    bool LearntIfMissionMovedOn();
    void OnMissionProperty(Object&, PropertyName) { LearntIfMissionMovedOn(); }
    void StopWatchingMission();

    bool watchingMission = false;
};

/// Also opens the handbook early while its stage runs.
class HandbookTutorialController final : public MissionUnlockTutorialController {
    OSTREL_OBJECT(HandbookTutorialController, MissionUnlockTutorialController)
public:
    static inline bool inTutorial = false;
    /// The entry that the handbook shows during the stage.
    static constexpr std::string_view handbookItemID = "13";

protected:
    void OnPreviousMissionChanged() override;
};

/// Starts its stage once an unlock mission has reached a state.
class UnlockMissionStateTutorialController final : public MissionStateTutorialController {
    OSTREL_OBJECT(UnlockMissionStateTutorialController, MissionStateTutorialController)

private:
    Ref<MissionItemModel> FindMission() const override;
    std::string_view MissionKind() const override { return "unlock mission"; }
};

/// Starts its stage once the zoo's ecology has reached a level.
class LevelTutorialController : public TutorialTrigger {
    OSTREL_OBJECT(LevelTutorialController, TutorialTrigger)
public:
    int level = 1;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual bool StartTutorial();
    void Watch();
    void StopWatching();

private:
    void OnPlayerChanged(Object& sender, PropertyName name);
    bool watching = false;
};

/// Once a cleaning has been done without it, its stage is saved at once instead.
/// The cleaning asks a keeper to help, so its stage waits, saying so, until one is free.
class CleanAnimalPollutionTutorialController final : public LevelTutorialController {
    OSTREL_OBJECT(CleanAnimalPollutionTutorialController, LevelTutorialController)
protected:
    bool StartTutorial() override;

private:
    bool NeedsFreeKeeper() const;
    void HoldDirt(bool hold) const;
    Routine AskOnceKeeperFree();
    void SaveAsLearnt() const;

    bool waitingForKeeper = false;
};

/// Holds an enclosure's first expansion back until its stage starts, and starts only while the enclosure is still
/// below `targetLevel`.
class ExpandDisplayZoneTutorialController final : public LevelTutorialController {
    OSTREL_OBJECT(ExpandDisplayZoneTutorialController, LevelTutorialController)
public:
    std::string displayZoneItemID;
    int targetLevel = 2;

protected:
    void OnStart() override;
    bool StartTutorial() override;
    void AskNow() override;

private:
    Weak<DisplayZoneItemModel> zone;
};

/// Starts its stage once the player opens the info of a collecting item that costs more hearts than are left.
class HeartTutorialController : public TutorialTrigger {
    OSTREL_OBJECT(HeartTutorialController, TutorialTrigger)
protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual bool StartTutorial();
    void WatchHearts();
    /// The saved word that this stage has begun, so that a later launch goes on with it at once.
    bool Begun(std::string_view key) const;
    void MarkBegun(std::string_view key) const;
    /// Begun at an earlier launch, and the hearts are still short of full.
    bool GoesOnAtLaunch(std::string_view key) const;
    /// Asks for the stage, and takes it back should the hearts fill up before its last tap.
    void AskWhileShort();

private:
    void StopWatching();
    void OnCollectChanged(Object& sender, PropertyName name);
    void OnCollectFixChanged(Object& sender, PropertyName name);
    void WithdrawWhenFull(bool watch);
    void OnHeartsChanged();

    List<Weak<CollectTileMapItemModel>> collects;
    List<Weak<CollectFixTileMapItemModel>> collectFixes;
    bool watchingFull = false;
};

/// Opens the heart shop's button and points at it.
class FirstHeartShopTutorialController final : public HeartTutorialController {
    OSTREL_OBJECT(FirstHeartShopTutorialController, HeartTutorialController)
public:
    static inline bool inTutorial = false;

protected:
    void OnStart() override;
    bool StartTutorial() override;

private:
    std::string TextKey() const;
};

/// The second heart shortage, after the first shop's stage.
class SecondHeartShopTutorialController final : public HeartTutorialController {
    OSTREL_OBJECT(SecondHeartShopTutorialController, HeartTutorialController)
protected:
    void OnStart() override;
    bool StartTutorial() override;
};

/// Starts its stage once another stage has been saved.
class StateContinueTutorialController final : public TutorialTrigger {
    OSTREL_OBJECT(StateContinueTutorialController, TutorialTrigger)
public:
    uint64_t preStage = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFlagReply(MissionResult result, uint64_t flag);

    bool watching = false;
};

/// Holds the map's boxes still while its box lesson is to come and its mission has not begun: a box opened then would
/// not count for the mission, and the lesson would wait for another box, behind the lessons after it. A tap on a
/// held box says that its lesson is coming.
class HoldBoxesTutorialController final : public Component {
    OSTREL_OBJECT(HoldBoxesTutorialController, Component)
public:
    uint64_t stage = 0;
    int mainMissionID = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool HoldOver() const;
    void Hold(BoxTileMapItemModel& box) const;
    void ReleaseAll();
    void OnMissionChanged(Object& sender, PropertyName name);
    void OnBoxesChanged(Object& sender, const NotifyCollectionChangedEventArgs& change);

    Weak<MainMissionItemModel> mission;
    bool holding = false;
};

/// Saves a lesson that ends by sending a keeper to search: it is learnt once a search of `collectItemID` has begun,
/// not when the button is pressed. Work that waits for a keeper is forgotten at a quit, so a lesson saved at the press
/// would leave the shrub unsearched and the lessons after it out of their order.
class CollectBegunTutorialController final : public Component {
    OSTREL_OBJECT(CollectBegunTutorialController, Component)
public:
    uint64_t stage = 0;
    /// The stage after which the lesson is due; searches before it teach nothing of the lesson.
    uint64_t preStage = 0;
    std::string collectItemID;

private:
    void OnStart() override;
    void OnDestroy() override;
    void StopWatching();
    void OnCollectChanged(Object& sender, PropertyName name);
    /// Saves the stage when it is due and one of the watched searches has begun; true once it is saved.
    bool SaveIfBegun();

    List<Weak<CollectTileMapItemModel>> collects;
};

/// The second fog area's stage, once the zoo is at level 3 and healthy enough.
class UnlockFog2TutorialController final : public Component {
    OSTREL_OBJECT(UnlockFog2TutorialController, Component)
public:
    static constexpr GuideStepType step = GuideStepType::FogFocus2;
    static constexpr ConditionTutorialStage stage = ConditionTutorialStage::UnlockFog2;
    static constexpr int level = 3;
    static constexpr int healthyValue = 10;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool ConditionHolds() const;
    void OnPlayerChanged(Object& sender, PropertyName name);

    bool watching = false;
};

/// Starts its stage once a fog area may be lifted.
class FogUnlockTutorialController : public TutorialTrigger {
    OSTREL_OBJECT(FogUnlockTutorialController, TutorialTrigger)
public:
    std::string fogItemID;
    /// A main mission whose claim shows the lesson's deed done already: once it is claimed, the stage counts as learnt.
    int learntWithMission = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual bool StartTutorial();

private:
    void OnFogChanged(Object& sender, PropertyName name);
    /// Saves the stage as learnt when the player has done its deed on their own.
    bool SkipIfLearnt() const;

    Weak<LockFogItemModel> fog;
};

/// The first visit, once an enclosure shows two animals.
class TouristVisitTutorialController final : public Component {
    OSTREL_OBJECT(TouristVisitTutorialController, Component)
public:
    static constexpr ConditionTutorialStage stage = ConditionTutorialStage::TouristVisit;
    static constexpr GuideStepType step = GuideStepType::TouristVisit_HintBubble;
    static constexpr int targetCount = 2;
    static inline bool inTutorial = false;

    std::string displayZoneItemID;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool StartTutorial();
    void OnZoneChanged(Object& sender, PropertyName name);

    Weak<DisplayZoneItemModel> zone;
};

/// Starts its stage once the nutrition room is open and the map holds enough for its three slots.
class NutritionRoomTutorialController final : public TutorialTrigger {
    OSTREL_OBJECT(NutritionRoomTutorialController, TutorialTrigger)
public:
    std::string nutritionRoomItemID;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool RoomReady() const;
    int FilledSlots() const;
    int UsablePieces() const;
    bool CanStart() const { return RoomReady() && FilledSlots() + UsablePieces() >= 3; }
    void TryStart();
    void StopWatching();
    void OnRoomChanged(Object& sender, PropertyName name);
    void OnPieceChanged(Object& sender, PropertyName name);
    void OnPiecesChanged(Object& sender, const NotifyCollectionChangedEventArgs& change);
    Routine StartAfterAdd();

    Weak<NutritionRoomTileMapItemModel> room;
    List<Weak<NutritionTileMapItemModel>> watchedPieces;
    bool watchingList = false;
};

/// The feeding stage: holds an enclosure block's animal and new order while the stage is to come, and starts it, or
/// goes on with it, once the mission before is unlocked.
class FeedAnimalTutorialController final : public Component {
    OSTREL_OBJECT(FeedAnimalTutorialController, Component)
public:
    static constexpr ConditionTutorialStage stage = ConditionTutorialStage::FeedAnimal;
    static constexpr std::string_view bananaCropItemID = "SC_XiangJiao_L4_A1";
    static inline bool inTutorial = false;

    int preMainMissionID = 0;
    std::string displayZoneItemID;
    int block = 1;

private:
    void OnStart() override;
    void OnDestroy() override;
    void LockAnimal();
    void ReleaseAnimal();
    void SetNewOrderLocked(bool locked);
    void OnBlockChanged(Object& sender, PropertyName name);
    /// The lesson goes on at the step for the order's state when the player got there before it.
    void CatchUp();
    void OnPreviousMissionChanged(Object& sender, PropertyName name);
    void Prepare();
    void OnRecipeRefreshed(const std::string& itemID, int number, InventoryResult result);
    void OpenFeeding();
    static Ref<CropTileMapItemModel> ChooseCrop();
    void WaitForCrop(const Ref<CropTileMapItemModel>& crop);
    void StopWaitingForCrop();
    void OnCropChanged(Object& sender, PropertyName name);
    void BeginStage();
    /// After a quit once the order was served: its reward or what it left is still to take, or nothing is.
    void ResumeServed();
    void AskAfterCooking();
    void OnFlagReply(MissionResult result, uint64_t flag);
    void StopWatching();
    /// While the stage runs its steps point at the map, and a mission's box would cover them: the cook's mission is
    /// met by the serving, and its box waits until the stage is over.
    void HoldMissionBoxes(bool hold);

    Weak<DisplayZoneBlockItemModel> blockModel;
    Weak<TileMapItemModel> lockedAnimal;
    Weak<MainMissionItemModel> preMission;
    /// The palm under a cloud that the lesson waits for.
    Weak<CropTileMapItemModel> fogCrop;
    bool watchingRecipe = false;
    bool watchingReply = false;
    bool holdingBoxes = false;
};

/// A hand on one button, without the mask: shown while hearts are short, until the button is pressed once then.
class SimpleTutorialController final : public Component {
    OSTREL_OBJECT(SimpleTutorialController, Component)
public:
    static constexpr int heartLimit = 14;

    Weak<Button> relateButton;
    Weak<SceneObject> tutorialHand;
    uint64_t tutorial = 0;
    bool checkOnEndble = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool ConditionHolds() const;
    void ShowHand();
    void OnHeartChanged(Object& sender, PropertyName name);
    void OnButtonClicked();

    bool watching = false;
};

} // namespace ostrel
