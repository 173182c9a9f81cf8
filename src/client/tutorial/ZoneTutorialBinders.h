#pragma once

#include "client/tutorial/MapTutorialBinder.h"
#include "client/tutorial/TutorialMaskGenerator.h"
#include "engine/input/PointerHandlers.h"

namespace ostrel {

class AnimatorFollower;
class AnimalTileMapItemModel;
class Camera;
class DisplayZoneItemModel;
class NutritionRoomTileMapItemModel;
enum class MessageBoxResult : int32_t;

/// A step on an enclosure: the camera goes to it, a hint box tells what comes, and the mask leaves its cells open.
class DisplayZoneTutorialBinder : public MapTutorialBinder {
    OSTREL_OBJECT(DisplayZoneTutorialBinder, MapTutorialBinder)
public:
    Weak<SceneObject> focusTarget;
    /// The hint box's picture; none means no hint box.
    std::string tutorialIcon = "BeginnerGuidance";
    std::string displayZoneItemID;
    Weak<TutorialMaskGenerator> meshGenerator;
    /// The cells that the mask leaves open.
    List<Vec2PosInt> points;

protected:
    void Prepare() override;
    /// The zone named, or null with a warning that skips the stage.
    Ref<DisplayZoneItemModel> FindZone();
    /// The camera, the hint box, then the mask and `StartInput`.
    Routine Focus();
    void LockZone(bool locked) const;
    void SetMask(bool shown) const;
    virtual std::string HintText() const = 0;
    virtual std::string_view MaskGuide() const = 0;
    virtual void StartInput() = 0;

    Weak<DisplayZoneItemModel> displayZoneItemModel;
    TutorialMaskGenerator::ConfigData data;

private:
    void OnHintResult(MessageBoxResult result);
};

/// The player drags an animal into an enclosure. The hand shows the way, and only a drop into a block counts; a tap
/// is told to drag.
class DisplayAnimalTutorialBinder final : public DisplayZoneTutorialBinder, public IDragHandler, public IClickHandler {
    OSTREL_OBJECT(DisplayAnimalTutorialBinder, DisplayZoneTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    /// Where the hand's way ends.
    Weak<SceneObject> displayTarget;
    Weak<AnimatorFollower> moveAnimator;
    Vec2PosInt animalPos;
    Weak<Camera> mainCamera;

private:
    std::string HintText() const override;
    std::string_view MaskGuide() const override { return "129"; }
    void StartInput() override;
    Routine WaitForDisplay();
    void ShowHand(bool shown) const;
    /// The animal's entity, with the event pointing at its first collider; null when the drag is not the guided one.
    Ref<class OstrelTileMapEntity> GuidedEntity(PointerEvent& event) const;
    void Finish();

    Weak<AnimalTileMapItemModel> animalTileMapItemModel;
    List<Weak<Collider>> collider2Ds;
    bool acceptDrag = false;
};

/// The player mends an enclosure: each tap on it is its next command, up to claiming the finished repair.
class FixDisplayZoneTutorialBinder final : public DisplayZoneTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(FixDisplayZoneTutorialBinder, DisplayZoneTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    std::string HintText() const override;
    std::string_view MaskGuide() const override { return "122"; }
    void StartInput() override;
    Routine WaitForRepair();
    void RefreshHint();
    void OnZoneChanged(Object& sender, PropertyName name);
    /// What the line says while a keeper works on the enclosure.
    static std::string KeeperAtWork(const DisplayZoneItemModel& zone);
};

/// The player fills the nutrition room: taps show its info, then fetch what it takes, until it runs.
class NutritionRoomTutorialBinder final : public MapTutorialBinder, public IClickHandler {
    OSTREL_OBJECT(NutritionRoomTutorialBinder, MapTutorialBinder)
public:
    void OnTriggerTutorial(Action completed) override;
    void OnPointerClick(PointerEvent& event) override;

    /// The camera's point from the room.
    Vector3 focusOffest;
    std::string nutritionRoomItemID;
    /// The key of the hint that says what to do while the room waits.
    std::string toastHint;

private:
    void Prepare() override;
    Routine Focus();
    Routine WaitForNutrition();
    void OnRoomChanged(Object& sender, PropertyName name);
    bool Waiting() const;

    Weak<NutritionRoomTileMapItemModel> nutritionRoomTileMapItemModel;
};

} // namespace ostrel
