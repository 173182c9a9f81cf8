/*
 * Shows one map item and turns presses on it into a lift, a click or a drag of the map. The
 * pointer handlers mostly change state and raise events, while the late update moves the figure,
 * sorts its depth and previews merges, then sleeps until a change wakes it. A press that goes to
 * the map is remembered in `dragThrow`; otherwise the item is lifted once the pointer has moved
 * far enough. `EndDrag` closes either kind, and `LetGo` clears the state that a lift has set.
 */
#include "client/tilemap/OstrelTileMapEntity.h"

#include "client/presentation/audio/VibrationManager.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/effects/TileColorEffect.h"
#include "client/presentation/effects/TileColorEffectManager.h"
#include "client/presentation/figures/MapBinders.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/zoo/OstrelHumanMotion.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "framework/binding/DataContext.h"
#include "framework/utility/JsonExtension.h"

namespace ostrel {

namespace {

/// In front of the bubbles.
constexpr float liftedDepth = -30;
/// Long enough for a figure to reach what it follows in one step.
constexpr float catchUpSeconds = 1;

bool IsPaused() {
    return App().Time().Scale() == 0;
}

/// Each collider of an item is named after the cell of the shape that it covers: {"x":1,"y":0}.
Vec2PosInt CellNamedBy(const Weak<SceneObject>& pressed) {
    try {
        // The suffix must go before parsing, since a name such as {"x":1,"y":0}(Clone) is not
        // valid JSON.
        return JsonExtension::FromJson<Vec2PosInt>(pressed ? ReplaceAll(pressed->Name(), "(Clone)", "") : "");
    } catch (const DataError&) {
        return Vec2PosInt::Zero; // Any other name stands for the anchor.
    }
}

// The mean height of the shape's cell centres above the anchor: heights of 0 and 0.5 give 0.25.
// Dividing inside the loop lets an empty shape give 0.
float MiddleHeightOf(const List<Vec2PosInt>& shape) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    float height = 0;
    for (const Vec2PosInt offset : shape) {
        height += (grid->EntityCellCenter(offset) - grid->EntityCellCenter(Vec2PosInt::Zero)).y / shape.Count();
    }
    return height;
}

} // namespace

OSTREL_REFLECT(OstrelTileMapEntity) {
    // A copy has data of its own, so these two cannot be fields of that.
    type.Field(
        "root", [](const Self& view) { return view.data->root; },
        [](Self& view, Weak<SceneObject> value) { view.data->root = value; });
    type.Field(
        "dataContext", [](const Self& view) { return view.data->dataContext; },
        [](Self& view, Weak<DataContext> value) { view.data->dataContext = value; });
    OSTREL_FIELDS(tutorialArrow, sortZTarget, sortYOffset, bubbleOffest, humman, colorEffect, mergeLerpDuration,
                  effectList, shadow);
    OSTREL_READ_ONLY(TileMapEntityData);
}

// Without a root of its own the item's node is the root, so moving one then moves the other.
Ref<SceneObject> OstrelTileMapEntity::Root() const {
    return data->root ? Ref<SceneObject>(data->root) : &Node();
}

void OstrelTileMapEntity::OnStart() {
    data->PropertyChanged.Add(this, &OstrelTileMapEntity::OnDataChanged);
    middleHeight = MiddleHeightOf(data->ShapeGrids());
    FindSortTarget();
    ShowTutorialArrow();
    // The data may already be fogged or blocked, and no change event will come for that.
    RefreshEffectList();
}

// A target that is already set wins. If no figure is found either, it stays null.
void OstrelTileMapEntity::FindSortTarget() {
    if (sortZTarget) {
        return;
    }
    const Ref<Component> figure = humman ? Ref<Component>(Root()->FindInChildren<OstrelHumanMotion>())
                                         : Ref<Component>(Node().FindInChildren<SpriteBinder>());
    if (figure) {
        sortZTarget = &figure->Node();
    }
}

void OstrelTileMapEntity::ShowTutorialArrow() {
    int& arrowsOwed = TutorialManager::Instance()->tutorialItemCount;
    if (arrowsOwed > 0) {
        // The count is shared, and one is used up even by an item that has no arrow to show: a
        // count of 2 goes to the next two items that start.
        --arrowsOwed;
        if (tutorialArrow) {
            tutorialArrow->Instantiate(&Node());
        }
    }
}

void OstrelTileMapEntity::SetIsFlying(bool value) {
    isFlying = value;
    // The depth depends on this flag, and a sleeping item would not notice the change.
    WakeLateUpdate();
}

void OstrelTileMapEntity::OnDataChanged(Object&, PropertyName name) {
    // Any change wakes the late update, because depth, merge preview and drag are all worked out
    // there from the data.
    WakeLateUpdate();
    if (name == "MergeState") {
        if (data->MergeState() == MergeState::None) {
            UnmarkCells();
        } else if (data->MergeState() != MergeState::CenterMerge) {
            const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
            // Marks the centre of the cell that the item is over, not its exact place, which may
            // lie between cells.
            MarkCells(grid->EntityCellCenter(grid->EntityCell(Root()->Position())), false);
        }
    } else if (name == "SuperEntityShine") {
        if (!data->SuperEntityShine()) {
            UnmarkCells();
        } else if (colorEffect) {
            colorEffect->StartEffect(true);
        }
    } else if (name == "BeFog" || name == "Blocked") {
        RefreshEffectList();
    }
}

void OstrelTileMapEntity::RefreshEffectList() {
    for (const Weak<SceneObject>& effect : effectList) {
        effect->SetActive(!data->BeFog() && !data->Blocked());
    }
    // What the clouds cover is not shown at all, not even a tall top above their edge.
    Node().SetLocalScale(data->BeFog() ? Vector2(0, 0) : Vector2(1, 1));
}

void OstrelTileMapEntity::SetShadow(bool shown) {
    if (shadow) {
        shadow->SetActive(shown);
    }
}

void OstrelTileMapEntity::MarkCells(Vector3 position, bool refused) const {
    const EffectShapeType shape = data->ShapeGrids().Count() > 1 ? EffectShapeType::Square4 : EffectShapeType::Normal;
    // Marks go by the item's instance, so `UnmarkCells` needs no position to end them.
    TileColorEffectManager::Instance()->DoColorEffect(
        data->InstanceID(), refused ? EffectType::Error : EffectType::Normal, shape, position);
}

void OstrelTileMapEntity::UnmarkCells() const {
    TileColorEffectManager::Instance()->EndColorEffect(data->InstanceID());
}

// The lean and the follower both supply places for the root, so they must stop before a caller
// puts the item somewhere else.
void OstrelTileMapEntity::ReleaseAllMergeEffect() {
    lean.Stop();
    follower.Stop();
    if (colorEffect) {
        colorEffect->StartEffect(false);
    }
}

void OstrelTileMapEntity::OnLateUpdate() {
    RefreshDepth();
    // Returning here skips the sleep below, so the item is still awake when time runs again.
    if (IsPaused()) {
        return;
    }
    data->SetWorldPos(Root()->Position());
    if (data->IsMovable() && !Input::Instance().IsPinching()) {
        if (data->CanMerge()) {
            // The preview comes before the drag: both may place the root, and the pointer has the
            // last word.
            UpdateMergePreview();
        }
        if (data->BeDrag()) {
            if (MessageBoxManager::IsAnyOpen()) {
                // A box that opens in mid-drag ends the drag. There is no pointer event to pass
                // on, so the item lands where it is, without catching up.
                EndDrag(nullptr);
            } else {
                FollowPointer();
            }
        }
    }
    if (!IsBusy()) {
        // Reading its place re-arms `OnMoved`, which wakes it when anything moves it.
        Node().ToWorld();
        SleepLateUpdate();
    }
}

// Everything that needs another frame must be listed here, or it would stop halfway when the late
// update goes to sleep.
bool OstrelTileMapEntity::IsBusy() const {
    return data->BeDrag() || isFlying || lean.IsActive() || data->MergeState() != MergeState::None ||
           (colorEffect && colorEffect->IsOn());
}

void OstrelTileMapEntity::RefreshDepth() {
    // Depth follows the height of the shape's middle: a root at y 2 with a middle height of 0.25
    // sorts by 2.25 times `depthPerHeight`. Fog adds its own shift.
    const float resting = (data->BeFog() ? foggedDepth : 0) + (Root()->Position().y + middleHeight) * depthPerHeight;
    const float depth = data->BeDrag() || isFlying ? liftedDepth : resting;
    const Vector3 place = Node().LocalPosition();
    // Written only when it differs, so an item at rest is not moved by its own update.
    if (place.z != depth) {
        Node().SetLocalPosition({place.XY(), depth});
    }
}

void OstrelTileMapEntity::UpdateMergePreview() {
    const float seconds = App().Time().Delta();
    if (const std::optional<Vector3> place = lean.Step(*data, mergeLerpDuration, seconds)) {
        Root()->SetPosition(*place);
    }
    if (colorEffect) {
        // Called in every state, so the effect is also switched off when the merge state returns
        // to none.
        colorEffect->StartEffect(data->MergeState() != MergeState::None);
        colorEffect->DoUpdate(seconds);
    }
}

void OstrelTileMapEntity::FollowPointer() {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const float seconds = App().Time().Delta();
    follower.AimAt(grid->PointerPos() + CustomProjectSetting::Config().dragArgs.dragOffest, seconds);
    // The follower is told which cell of the shape was pressed, as a large item may be held by any
    // of its cells.
    const std::optional<Vector3> place = follower.Step(Root()->Position(), data->beDragGrid, seconds);
    if (!place) {
        return;
    }
    Root()->SetPosition(*place);
    if (const Vec2PosInt cell = grid->EntityCell(*place); cell != data->WorldPosInt()) {
        // Listeners are asked only when the item enters another cell. The answer is kept for the
        // frames between, in which the mark is still redrawn at the new place.
        currentResult = OnDragEnterNewGridEvent(cell);
    }
    MarkCells(*place, currentResult == Result::Return || currentResult == Result::PutNearestEmpty);
}

bool OstrelTileMapEntity::CanDragNow() const {
    return data->IsMovable() && !IsPaused();
}

void OstrelTileMapEntity::OnBeginDrag(PointerEvent& event) {
    if (Input::Instance().IsPinching()) {
        return;
    }
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    // Whatever the keeper itself may do, the item behind it is the player's to take.
    const bool itemBehind = humman && grid->DraggableBehindWalkers(event);
    if (!itemBehind && !InputValid()) {
        return;
    }
    // A static item cannot be lifted, so a drag that starts on it moves the map instead.
    if (itemBehind || data->IsStatic()) {
        dragThrow = true;
        grid->OnBeginDrag(event);
    } else if (CanDragNow()) {
        // The handle is kept so that a release can stop the wait.
        beginDragTask = StartRoutine(BeginDragOnceMoved(&event));
    }
}

Routine OstrelTileMapEntity::BeginDragOnceMoved(Ref<PointerEvent> event) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const Vector3 start = grid->PointerPos();
    // Until the pointer has gone this far `BeDrag` stays false, so a slightly shaky press still
    // counts as a click.
    while (Distance(grid->PointerPos(), start) < CustomProjectSetting::Config().dragArgs.beginDragDistance) {
        co_await NextFrame();
    }
    // Frames may have passed since the press, and the item may no longer be movable.
    if (!data->IsMovable()) {
        co_return;
    }
    data->SetBeDrag(true);
    data->beDragGrid = CellNamedBy(event->pressedObject);
    grid->SetDragEntity(this);
    currentResult = Result::None;
    // Raised after the drag state is set, so listeners find the item lifted and known to the grid.
    OnBeginDragEvent(event.Get());
    VibrationManager::Instance()->PlayVibration(VibrationType::Selection);
}

void OstrelTileMapEntity::OnDrag(PointerEvent& event) {
    if (Input::Instance().IsPinching()) {
        return;
    }
    // The map's drag is the map's to follow, whatever becomes of this item.
    if (dragThrow) {
        TileMapGridRoot::Instance()->OnDrag(event);
    } else if (InputValid() && data->BeDrag() && CanDragNow()) {
        OnDragEvent(&event);
    }
}

// Whatever has changed since the press, the release must end what the press began.
void OstrelTileMapEntity::EndDrag(PointerEvent* event) {
    // Must come first: a wait left running could lift the item after the pointer has gone.
    beginDragTask.Stop();
    if (std::exchange(dragThrow, false)) {
        TileMapGridRoot::Instance()->OnEndDrag(*event);
    } else if (InputValid() && CanDragNow()) {
        if (event) {
            // Has to run before `LetGo`, which clears `BeDrag` and stops the follower that this
            // step uses.
            CatchUpWithPointer();
        }
        LetGo();
        OnEndDragEvent(event);
    } else if (data->BeDrag()) {
        // Input was locked, time was paused or the item became fixed during the drag, so it goes
        // back instead of landing.
        GiveUpDrag();
    }
}

// Ends a drag as a release does, but hands the result to the caller. If input is locked or the
// item cannot move, it returns `None` and leaves a lifted item lifted.
OstrelTileMapEntity::Result OstrelTileMapEntity::OnTutorialDrag(PointerEvent* event) {
    beginDragTask.Stop();
    if (!InputValid() || !data->IsMovable()) {
        return Result::None;
    }
    if (event) {
        CatchUpWithPointer();
    }
    LetGo();
    return OnEndDragEvent(event);
}

// The figure follows the pointer a little behind it, and not at all before the frame's end: a quick drag lets go
// before it has caught up, and the item must land where the pointer let go all the same.
void OstrelTileMapEntity::CatchUpWithPointer() {
    // A release before the lift has nothing to catch up, and the item stays where it stands.
    if (!data->BeDrag()) {
        return;
    }
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    follower.AimAt(grid->PointerPos() + CustomProjectSetting::Config().dragArgs.dragOffest, App().Time().Delta());
    if (const std::optional<Vector3> place = follower.Step(Root()->Position(), data->beDragGrid, catchUpSeconds)) {
        Root()->SetPosition(*place);
        // Stored at once, because the drop is handled before the next late update would do it.
        data->SetWorldPos(*place);
    }
}

// Clears the drag without placing the item or telling listeners; that is left to each caller.
void OstrelTileMapEntity::LetGo() {
    data->SetBeDrag(false);
    TileMapGridRoot::Instance()->SetDragEntity(nullptr);
    currentResult = Result::None;
    UnmarkCells();
    ReleaseAllMergeEffect();
}

void OstrelTileMapEntity::GiveUpDrag() {
    LetGo();
    // Placed only after `LetGo`, so neither the lean nor the follower is still at work on the
    // root.
    Root()->SetPosition(data->MemoryPos());
    OnDragGivenUpEvent();
}

void OstrelTileMapEntity::OnPointerClick(PointerEvent& event) {
    // `EndDrag` clears both flags, so this holds back only a click that arrives before it.
    if (dragThrow || data->BeDrag()) {
        return;
    }
    if (!InputValid()) {
        OnRefusedClickEvent();
        return;
    }
    TileMapItemViewModel::AnyClick(data->InstanceID());
    OnPointerClickEvent(&event);
}

} // namespace ostrel
