#pragma once

#include "client/presentation/effects/ISceneFlyItem.h"
#include "client/tilemap/DragFollower.h"
#include "client/tilemap/MergeLean.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapEntityInteractionResult.h"
#include "client/tilemap/TileMapItemReceiver.h"

namespace ostrel {

class TileColorEffect;

/// The view of one item on the map. It turns the pointer into drags and taps for the item's model, carries the figure
/// while it is dragged, and shows its part in a merge that is being previewed.
///
/// It sits on the first child of the item's root, above the pictures and colliders, and keeps that child at a depth
/// that follows its place on the map. The root itself stays at depth 0. It rests, costing nothing per frame, until it
/// is moved or its data changes.
class OstrelTileMapEntity final : public TileMapItemReceiver, public ISceneFlyItem {
    OSTREL_OBJECT(OstrelTileMapEntity, TileMapItemReceiver)
public:
    using Result = TileMapEntityInteractionResult;

    const Ref<OstrelTileMapEntityData>& TileMapEntityData() const { return data; }

    Ref<SceneObject> Root() const override;
    bool IsFlying() const override { return isFlying; }
    void SetIsFlying(bool value) override;

    /// An item that cannot be moved passes the drag on to the map, and so does a keeper in front of an item that can:
    /// the map hands it on to that item.
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override { EndDrag(&event); }
    void OnPointerClick(PointerEvent& event) override;
    /// A drag begun now would carry it.
    bool TakesDragNow() const { return InputValid() && CanDragNow(); }
    /// Ends the drag for a tutorial, which wants to know what came of it.
    Result OnTutorialDrag(PointerEvent* event);

    void SetShadow(bool shown);
    void ReleaseAllMergeEffect();

    Event<PointerEvent*> OnBeginDragEvent;
    Event<PointerEvent*> OnDragEvent;
    /// Answers what a drop on that cell would do.
    ResultEvent<Result, Vec2PosInt> OnDragEnterNewGridEvent;
    /// The pointer is null when a message box ended the drag.
    ResultEvent<Result, PointerEvent*> OnEndDragEvent;
    /// In place of the drop, when the item may no longer be moved by the time it is let go. It is back where it rests.
    Event<> OnDragGivenUpEvent;
    Event<PointerEvent*> OnPointerClickEvent;
    /// A tap while the item takes no input.
    Event<> OnRefusedClickEvent;
    /// Without one it takes no input.
    Callback<bool()> InputValid;

    /// It shows a keeper.
    bool humman = false;
    /// What is brought forward when a keeper walks behind it, and where its foot is then taken to be.
    Weak<SceneObject> sortZTarget;
    float sortYOffset = 0;
    /// From the item to its info bubble.
    Vector2 bubbleOffest;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnMoved() override { WakeLateUpdate(); }
    /// It is carried, flies, leans, glows or shows a merge: anything that wants a late update.
    bool IsBusy() const;

    void FindSortTarget();
    void ShowTutorialArrow();
    void OnDataChanged(Object& sender, PropertyName name);
    void RefreshEffectList();
    void RefreshDepth();
    void UpdateMergePreview();
    void MarkCells(Vector3 position, bool refused) const;
    void UnmarkCells() const;

    Routine BeginDragOnceMoved(Ref<PointerEvent> event);
    bool CanDragNow() const;
    void FollowPointer();
    void EndDrag(PointerEvent* event);
    /// Puts a dragged figure where the pointer holds it.
    void CatchUpWithPointer();
    void LetGo();
    void GiveUpDrag();

    const Ref<OstrelTileMapEntityData> data = New<OstrelTileMapEntityData>();

    Weak<SceneObject> tutorialArrow;
    Weak<SceneObject> shadow;
    /// Shown only on open ground.
    List<Weak<SceneObject>> effectList;
    Weak<TileColorEffect> colorEffect;
    /// The seconds of one lean towards the merge, and of the way back.
    float mergeLerpDuration = 0.5f;

    DragFollower follower;
    MergeLean lean;
    RoutineHandle beginDragTask;
    Result currentResult = Result::None;
    /// From its anchor up to the middle of its shape.
    float middleHeight = 0;
    /// The drag is panning the map.
    bool dragThrow = false;
    bool isFlying = false;
};

} // namespace ostrel
