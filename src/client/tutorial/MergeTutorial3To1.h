#pragma once

#include "client/tutorial/TutorialFollowers.h"
#include "client/tutorial/TutorialMaskGenerator.h"
#include "client/tutorial/TutorialStageTable.h"
#include "engine/input/PointerHandlers.h"

namespace ostrel {

class Camera;
class Collider;
class HitTester;
class TileMapItemModel;
enum class MessageBoxResult : int32_t;

/// Leads the player through a few merges on the map, one row at a time: the mask leaves the row's cells open, the
/// hand drags the piece to its partner, and only that drop merges. Its own collider, in front of the map, takes the
/// drags and hands them to the piece, and answers a tap with how to drag.
class MergeTutorial3To1 final : public Component, public ITutorialBinder, public IDragHandler, public IClickHandler {
    OSTREL_OBJECT(MergeTutorial3To1, Component)
public:
    OSTREL_NESTED_ENUM(DragState, None, Dragging, Success);

    struct MergeConfigData {
        TutorialMaskGenerator::ConfigData data;
        /// The piece to drag, and the one to drop it on.
        Vec2PosInt tileLocation;
        Vec2PosInt tileTarget;
        /// The cells whose items may join the merge; the mask's cells when empty.
        List<Vec2PosInt> sourceTarget;
        Weak<SceneObject> cameraFocus;
        OSTREL_STRUCT(data, tileLocation, tileTarget, sourceTarget, cameraFocus)
    };

    void OnTriggerTutorial(Action completed) override;
    GuideStepType Step() const override { return step; }
    bool ValidTutorialState() const override { return Node().IsActiveInHierarchy(); }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    bool CheckIsValidTarget(int64_t instanceID) const { return validItems.Contains(instanceID); }
    bool CheckIsMergeTarget(int64_t instanceID) const { return instanceID == currentTargetTile; }

    float cameraFocusTime = 0.3f;
    Weak<SceneObject> infoCanvas;
    Weak<Camera> mainCamera;
    Weak<TutorialMaskGenerator> meshGenerator;
    Weak<AnimatorFollower> moveAnimator;
    std::string tutorialIcon = "BeginnerGuidance";
    List<MergeConfigData> configDatas;
    GuideStepType step = GuideStepType::None;
    uint64_t stage = 0;
    /// Must be complete before the binder asks for its step itself.
    uint64_t preStage = 0;
    std::string superMergeTargetEntity;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetTileVisible(bool show) const;
    /// A row can be played when its piece and its partner are there and the piece merges into something.
    Ref<TileMapItemModel> PlayableSource(const MergeConfigData& row) const;
    void OpenHintBox(const TileMapItemModel& source);
    std::string HintText(const TileMapItemModel& source) const;
    std::string ToastText(const TileMapItemModel& source) const;
    void OnIntroMessageResult(MessageBoxResult result);
    void UpdateValidItems(const TutorialMaskGenerator::ConfigData& data, const List<Vec2PosInt>& validPos);
    void ShowHint(const TileMapItemModel& source) const;
    void StartHand();
    /// A partner of the row other than the one that the hand goes to stands on the cell.
    bool IsOtherPartner(Vec2PosInt cell) const;
    bool IsOtherPieceAt(Vector2 world) const;
    /// Answers a tap, or a drag that does not take the piece, at a point of the map: which piece to drag, and where.
    void SayHowToDrag(Vector2 world) const;
    void ReleaseSource();
    void TryToDoNextStep();
    void Finish();
    void SetMask(bool shown) const;
    void OnDialogueEnd(MessageBoxResult result);

    Routine DoCameraFocus(Ref<TileMapItemModel> model);
    Routine DoMergeStep1();
    Routine WaitForBoxes();
    Routine ResumeOnceBack();
    Routine MoveCamera(Weak<SceneObject> focus);

    Action OnCompleted;
    Vec2PosInt currentTarget;
    Weak<TileMapItemModel> currentTile;
    Weak<TileMapItemModel> targetTile;
    List<Weak<Collider>> collider2Ds;
    bool acceptDrag = false;
    Weak<Collider> input;
    OrderedSet<int64_t> validItems;
    int64_t currentTargetTile = 0;
    DragState currentState = DragState::None;
    /// The answer to the last drop on the wrong partner, which the hint line keeps until the piece is taken again.
    std::string refusal;
    int mergeTutorialIndex = 0;
    MergeConfigData currentStepData;
    Weak<HitTester> menuInput;
    bool registerTutorial = false;
};

} // namespace ostrel
