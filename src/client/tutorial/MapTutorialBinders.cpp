/*
 * Runs the tutorial steps that point at things on the tile map: an item to tap, a fog area to
 * lift, an item to look at, a set of marked cells, or a place seen through the mask.
 * OnTriggerTutorial stores the completion callback first and then starts a coroutine, which waits,
 * moves the camera and shows its marks. The coroutines and the pointer handlers meet only through
 * flags such as `validInput`, `waitingInput` and `waiting`: a handler sets one and the coroutine
 * sees it on a later frame. Menu and map input are taken from the player on the way in, so a path
 * that ends a step early has to give them back too. Targets are held weakly and looked up again
 * after a wait, because the map may drop them meanwhile.
 */
#include "client/tutorial/MapTutorialBinders.h"

#include "client/panels/events/GamePlayController.h"
#include "client/panels/missions/DialogueViewModel.h"
#include "client/panels/missions/OpenItems.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/localization/TranslationID.h"
#include "client/presentation/playables/IOstrelPlayable.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/tilemap/OstrelLockFog.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/MaskTutorialItem.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/TileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/input/Collider.h"
#include "engine/input/HitTester.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/binding/RelayCommand.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

// How long, in seconds, the message boxes must stay closed without a break before the fog step
// moves the camera.
constexpr float quietTime = 0.2f;
constexpr double searchInterval = 0.1;
constexpr double searchTime = 2;
constexpr double tileSettleTime = 0.3;
// The mask's hole starts at this multiple of its final size and shrinks to 1.
constexpr float maskGrowth = 1.25f;
constexpr std::string_view clickGuideStep = "139";
constexpr std::string_view boxGuideStep = "144";

// Drops the point's z, so the collider is tested flat, whatever depth the point was projected to.
bool InsideAtDepth(const Collider& collider, Vector3 point) {
    return collider.Contains({point.x, point.y});
}

} // namespace

OSTREL_REFLECT(TileFocusTutorialBinder) {
    OSTREL_FIELDS(mainCamera, focusTarget, focusOffset, targetItemID, alternativeItemIDs, guidance, tutorialDesc,
                  toastHint, preStage, dialogueID, checkPoint, validateInput);
    OSTREL_COMMANDS(SelfTest);
}
OSTREL_REFLECT(FogFocusTutorialBinder) {
    OSTREL_FIELDS(mainCamera, focusTarget, lockFog, lightAnim, validArea, dialogueID, autoCheckPoint, fogItemID);
}
OSTREL_REFLECT(FindTilemapItemTutorialBinder) {
    OSTREL_FIELDS(tilemapItemID);
}
OSTREL_REFLECT(IndicatorTutorialBinder) {
    OSTREL_FIELDS(indicatorPosInt, offest, duration, toastHint);
}
OSTREL_REFLECT(SceneClickHandlerTutorial) {
    // The scene data calls this value `stepType` while the member is `step`, so it is registered
    // by hand.
    type.Field("stepType", &Self::step);
    OSTREL_FIELDS(clickHandler, focusPoint, clickArea, rectRadius, curve, maskFadeDuration, zPlaneDistance, focus,
                  endTarget);
}

// An item

void TileFocusTutorialBinder::OnCreate() {
    // A camera named in the scene data wins; the map's own is only the fallback, and taking it
    // needs the grid root to exist by now.
    if (!mainCamera) {
        mainCamera = TileMapGridRoot::Instance()->mapCamera;
    }
    MapTutorialBinder::OnCreate();
    // The stage before this one may have been finished before the binder was created, and then
    // nothing would announce it any more, so the step is offered here at once.
    if (registerTutorial && preStage != 0 && TutorialManager::Instance()->CheckConditionStageStateComplete(preStage)) {
        TutorialManager::Instance()->TryNotifyTutorial(step, true, true, false);
    }
}

Ref<TileMapItemModel> TileFocusTutorialBinder::FindTarget() const {
    // The order decides: an alternative is considered only when no open item matches an earlier
    // ID. With target A and alternatives B and C, a map holding B and C gives B.
    List<std::string> wanted{targetItemID};
    wanted.AddRange(alternativeItemIDs);
    // Only an item that takes a tap will do: one greyed beyond an obstacle or a cloud would hold the lesson forever.
    for (const std::string& itemID : wanted) {
        const Ref<TileMapItemModel> found = OpenItems::FirstWhere(
            [&](const TileMapItemModel& item) { return item.ItemID() == itemID && item.OstrelTileMapEntity(); });
        if (found) {
            return found;
        }
    }
    return nullptr;
}

void TileFocusTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    // Enabled before the target is known, while `waitingInput` is still false on a first run:
    // until AcceptInput sets it, OnPointerClick drops the taps that arrive here.
    if (inputCollider) {
        inputCollider->SetEnabled(true);
    }
    // An item already on the map starts the lesson in this same call; otherwise Search gives it a
    // short while to appear.
    if (const Ref<TileMapItemModel> found = FindTarget()) {
        tile = found;
        return Begin();
    }
    StartRoutine(Search());
}

// Looks again at intervals instead of every frame, as each look goes through the open items. With
// frames of 0.04 s, `sinceLook` reaches 0.12 on the third frame, so a look happens every third
// frame until more than two seconds have passed.
Routine TileFocusTutorialBinder::Search() {
    double waited = 0;
    double sinceLook = 0;
    while (waited <= searchTime) {
        co_await NextFrame();
        waited += App().Time().Delta();
        sinceLook += App().Time().Delta();
        if (sinceLook < searchInterval) {
            continue;
        }
        sinceLook = 0;
        if (const Ref<TileMapItemModel> found = FindTarget()) {
            tile = found;
            Begin();
            co_return;
        }
    }
    // Nothing to point at: the stage is not taught, and the map's taps are the player's again.
    SkipStage(Format("no {0} is on the open map", targetItemID));
}

void TileFocusTutorialBinder::Begin() {
    // A step can be triggered more than once; colliders of an earlier target would otherwise still
    // count as a valid place to tap.
    collider2Ds.Clear();
    if (const Ref<OstrelTileMapEntity> entity = tile->OstrelTileMapEntity()) {
        for (const Ref<Collider>& collider : entity->Node().FindAllInChildren<Collider>()) {
            collider2Ds.Add(collider);
        }
    }
    TakeMenuInput();
    StartRoutine(Focus());
}

Routine TileFocusTutorialBinder::Focus() {
    TakeMapInput();
    co_await QuietWait();
    // Read only after the wait, since `tile` is weak and the item may have been merged or removed
    // by then. Both inputs are already taken at this point, so leaving without HandBack would keep
    // them from the player.
    const Ref<TileMapItemModel> item = tile;
    if (!item || !item->OstrelTileMapEntity()) {
        HandBack();
        co_return;
    }
    // `focusOffset` applies only to the item's own position; a `focusTarget` is used exactly where
    // it stands.
    const Vector3 point =
        focusTarget ? focusTarget->Position() : item->OstrelTileMapEntity()->Node().Position() + focusOffset;
    co_await FocusCamera(point, tileSettleTime);
    if (!toastHint.empty()) {
        SetMergeHint(Localized(toastHint));
    }
    OpenDialogue(dialogueID, [this] { Guide(); });
}

// Second link of the chain dialogue, hint box, tap. Without guidance, or without a box manager,
// the box is left out and the wait for the tap starts directly.
void TileFocusTutorialBinder::Guide() {
    if (guidance.empty() || !MessageBoxManager::Instance()) {
        StartRoutine(AcceptInput());
        return;
    }
    MessageBoxManager::Instance()->Open(
        "TutorialHintMessageBox",
        {.messageText = Localized(tutorialDesc), .iconName = guidance, .resultCallback = {this, &Self::OnHintClosed}});
}

// The result is ignored: however the box was closed, the lesson goes on.
void TileFocusTutorialBinder::OnHintClosed(MessageBoxResult) {
    StartRoutine(AcceptInput());
}

Routine TileFocusTutorialBinder::AcceptInput() {
    if (tile && tile->OstrelTileMapEntity()) {
        ShowIndicatorOn(*tile->OstrelTileMapEntity());
    }
    // Cleared before `waitingInput` is set, so that a tap accepted in an earlier run can't end the
    // loop below at once.
    validInput = false;
    if (inputCollider) {
        inputCollider->SetEnabled(true);
    }
    waitingInput = true;
    while (!validInput) {
        co_await NextFrame();
    }
    Finish();
}

void TileFocusTutorialBinder::OnEndDrag(PointerEvent&) {
    if (waitingInput && !validInput) {
        SayNotNow(Localized(TranslationID::Hint_LessonFirst));
    }
}

void TileFocusTutorialBinder::OnPointerClick(PointerEvent& event) {
    // A drag that comes to rest on the item, such as the spade's, is not the tap that the arrow asks for: its end
    // answers it.
    if (!waitingInput || validInput || event.dragging) {
        return;
    }
    const Ref<TileMapItemModel> item = tile;
    if (!item) {
        return;
    }
    // The colliders are weak and some may be gone, so the first live one supplies the depth for
    // the projection and the node that the forwarded tap reports as pressed.
    Ref<Collider> first;
    for (const Weak<Collider>& weak : collider2Ds) {
        if (weak) {
            first = weak;
            break;
        }
    }
    if (validateInput) {
        if (!first) {
            return;
        }
        const Vector3 point = WorldPoint(event, mainCamera.Get(), first->Node().Position().z);
        // One collider containing the point is enough, as an item may have several among its
        // children.
        const bool inside =
            collider2Ds.Any([&](const Weak<Collider>& weak) { return weak && InsideAtDepth(*weak, point); });
        // Three outcomes: inside the target the tap is accepted; on another item with the same ID
        // the player is told that the marked one is meant; anywhere else the general reminder is
        // shown. With `validateInput` off, none of this is checked and a tap anywhere counts.
        if (!inside && !IsLookAlikeAt(*item, point.XY())) {
            return SayNotNow(Localized(TranslationID::Hint_LessonFirst));
        }
        if (!inside) {
            return SayNotNow(Localized(PointsWithHand() ? "Hint_LessonTheHandsOne" : "Hint_LessonTheArrowsOne"));
        }
    }
    // Set before the tap is passed on, so a second tap in the same frame is turned away above;
    // AcceptInput notices the flag on its next frame and calls Finish.
    validInput = true;
    if (first) {
        event.pressedObject = &first->Node();
    }
    if (const Ref<OstrelTileMapEntity> entity = item->OstrelTileMapEntity()) {
        entity->OnPointerClick(event);
    }
}

// The target itself is excluded by address, not by ID, since sharing the ID is exactly what makes
// another item a look-alike. Items without an entity are not on show and can't be tapped by
// mistake.
bool TileFocusTutorialBinder::IsLookAlikeAt(const TileMapItemModel& target, Vector2 point) {
    for (const auto& [id, model] : *BagManager::Instance().TileMapItemModels()) {
        const Ref<OstrelTileMapEntity> entity = model->OstrelTileMapEntity();
        if (model.Get() == &target || model->ItemID() != target.ItemID() || !entity) {
            continue;
        }
        for (const Ref<Collider>& collider : entity->Node().FindAllInChildren<Collider>()) {
            if (collider->Contains(point)) {
                return true;
            }
        }
    }
    return false;
}

void TileFocusTutorialBinder::Finish() {
    waitingInput = false;
    HideIndicator();
    // Progress is saved before HandBack, so the stage is already recorded when control leaves this
    // step.
    if (checkPoint) {
        TutorialManager::Instance()->SaveConditonTutorialState(stage);
    }
    HandBack();
    OstrelAnalyticsManager::Instance()->SendGuide(clickGuideStep);
    // The OpenBox1 stage reports two guide steps, first the common one and then its own.
    if (stage == static_cast<uint64_t>(ConditionTutorialStage::OpenBox1)) {
        OstrelAnalyticsManager::Instance()->SendGuide(boxGuideStep);
    }
}

// A fog area

void FogFocusTutorialBinder::OnCreate() {
    if (!mainCamera) {
        mainCamera = TileMapGridRoot::Instance()->mapCamera;
    }
    MapTutorialBinder::OnCreate();
}

// Returns whether there is still fog to point at. With a `fogItemID`, the named area replaces
// `lockFog`, and an area already unlocked sets it to null, which makes the trigger skip the stage.
// If no area has that ID, `lockFog` keeps the value it had.
bool FogFocusTutorialBinder::FindFog() {
    if (fogItemID.empty()) {
        return static_cast<bool>(lockFog);
    }
    for (const Ref<LockFogItemModel>& fog : *GameStateManager::Instance().LockFogItemModels()) {
        if (fog->ItemID() == fogItemID) {
            fogModel = fog;
            lockFog = fog->Unlock() ? nullptr : fog->OstrelLockFog();
            break;
        }
    }
    return static_cast<bool>(lockFog);
}

// Tries the scene's `focusTarget`, then the transform that the named fog follows, and last the
// binder's own position, so there is a point even when neither of the others exists.
Vector3 FogFocusTutorialBinder::FocusPoint() const {
    if (focusTarget) {
        return focusTarget->Position();
    }
    if (const Ref<LockFogItemModel> fog = fogModel) {
        if (const Ref<SceneObject> follow = fog->FollowTransform()) {
            return follow->Position();
        }
    }
    return Node().Position();
}

bool FogFocusTutorialBinder::InArea(Vector3 point) const {
    if (validArea) {
        return InsideAtDepth(*validArea, point);
    }
    // Without a collider the test is by cell: the tapped point is turned into a grid cell and must
    // be one of the fog's blocks.
    const Ref<LockFogItemModel> fog = fogModel;
    return fog && fog->Blocks().Contains(TileMapGridRoot::Instance()->EntityCell(point));
}

void FogFocusTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    if (!FindFog()) {
        // The area is open already: there is nothing to point at.
        return SkipStage("its fog area is lifted already");
    }
    TakeMenuInput();
    // Keeps the fog from taking input of its own during the dialogue and the camera move;
    // OnPointerClick lifts this again just before it forwards the accepted tap.
    lockFog->lockInput = true;
    OpenDialogue(dialogueID, [this] { StartRoutine(Focus()); });
}

Routine FogFocusTutorialBinder::Focus() {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    TakeMapInput();
    // A box that opens during the wait sets the count back to zero: 0.15 s of quiet followed by a
    // new box means another full 0.2 s. If no box is open at the start, there is no wait.
    if (MessageBoxManager::IsAnyOpen()) {
        float quiet = 0;
        while (quiet < quietTime) {
            co_await NextFrame();
            quiet = MessageBoxManager::IsAnyOpen() ? 0 : quiet + App().Time().Delta();
        }
    }
    // Another focus on the map has to end first, or the two would compete for the camera.
    while (grid->lockFocus) {
        co_await NextFrame();
    }
    co_await FocusCamera(FocusPoint());
    if (autoCheckPoint) {
        TutorialManager::Instance()->SaveConditonTutorialState(stage);
    }
    // The point is asked for again, since what it follows may have moved while the camera
    // travelled.
    ShowIndicator(FocusPoint() + offset);
    if (lightAnim) {
        lightAnim->Play();
    }
    validInput = false;
    SetMergeHint(Localized(TranslationID::Tutorial_UnlockFog));
    while (!validInput) {
        co_await NextFrame();
    }
    HideMergeHint();
    if (lightAnim) {
        lightAnim->Stop();
    }
    HideIndicator();
    // The click gave the menu back already.
    GiveBackMapInput();
    Complete();
}

void FogFocusTutorialBinder::OnPointerClick(PointerEvent& event) {
    const Ref<OstrelLockFog> fog = lockFog;
    // Comes before the checks below, so a tap ends the fog's focus hint even when it is outside
    // the area or comes after the accepted one.
    if (TileMapGridRoot::Instance()->lockFocus && fog) {
        fog->EndFocusHint();
    }
    if (validInput || !fog) {
        return;
    }
    const float depth = validArea ? validArea->Node().Position().z : 0;
    if (!InArea(WorldPoint(event, mainCamera.Get(), depth))) {
        return SayNotNow(Localized(TranslationID::Hint_LessonFirst));
    }
    // The order matters: the flag blocks a second tap, the menu is returned, this binder's
    // collider steps aside, and the fog is unlocked before it receives the event. Focus wakes
    // afterwards and returns the map input.
    validInput = true;
    if (menuInput) {
        menuInput->SetEnabled(true);
    }
    if (inputCollider) {
        inputCollider->SetEnabled(false);
        event.pressedObject = &inputCollider->Node();
    }
    fog->lockInput = false;
    fog->OnPointerClick(event);
}

// Finding an item

void FindTilemapItemTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    TakeMenuInput();
    StartRoutine(Focus());
}

Routine FindTilemapItemTutorialBinder::Focus() {
    TakeMapInput();
    co_await QuietWait();
    for (const auto& [id, item] : *BagManager::Instance().TileMapItemModels()) {
        // The first match in the container's order is taken; items under fog are passed over
        // because the player couldn't see them.
        if (item->ItemID() == tilemapItemID && !item->BeFog() && item->OstrelTileMapEntity()) {
            tileMapItemModel = item;
            break;
        }
    }
    // If nothing was found the camera stays where it is, and the step still ends through HandBack.
    if (const Ref<TileMapItemModel> item = tileMapItemModel) {
        co_await FocusCamera(item->OstrelTileMapEntity()->Node().Position());
    }
    validInput = true;
    HandBack();
}

// Marked cells

void IndicatorTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    TakeMenuInput();
    TakeMapInput();
    StartRoutine(Focus());
}

Routine IndicatorTutorialBinder::Focus() {
    co_await QuietWait();
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    // The camera goes to the average of the cell centres: centres at (0, 0) and (4, 2) give (2,
    // 1). The emptiness check also keeps the division by the count from dividing by zero.
    if (!indicatorPosInt.IsEmpty()) {
        Vector3 middle;
        for (const Vec2PosInt cell : indicatorPosInt) {
            middle = middle + grid->EntityCellCenter(cell);
        }
        middle = middle * (1.0f / static_cast<float>(indicatorPosInt.Count()));
        co_await FocusCamera({middle.x, middle.y, 0});
    } else {
        Log::Warning("{0} on {1} has no cells to mark", StaticType().Name(), Node().Name());
    }
    if (indicator) {
        for (const Vec2PosInt cell : indicatorPosInt) {
            const Ref<SceneObject> copy = indicator->Instantiate(grid->EntityCellCenter(cell) + offest);
            // Activated by hand, so the template in the scene can itself stay hidden.
            copy->SetActive(true);
            indicatorCache.Add(copy);
        }
    }
    if (!toastHint.empty()) {
        SetMergeHint(Localized(toastHint));
    }
    // Counts down a copy, so `duration` is intact the next time the step is triggered.
    _duration = duration;
    waiting = true;
    // Ends when the time runs out or when a tap has cleared `waiting`. In the second case EndWait
    // has already run, and the call after the loop does nothing.
    while (_duration > 0 && waiting) {
        co_await NextFrame();
        _duration -= App().Time().Delta();
    }
    EndWait();
}

void IndicatorTutorialBinder::EndWait() {
    // Reads and clears the flag in one go, so that of the two callers, the timer and the tap, only
    // the first removes the marks and hands input back.
    if (!std::exchange(waiting, false)) {
        return;
    }
    while (!indicatorCache.IsEmpty()) {
        indicatorCache.Last()->Destroy();
        indicatorCache.RemoveAt(indicatorCache.Count() - 1);
    }
    validInput = true;
    HandBack();
}

void IndicatorTutorialBinder::OnPointerClick(PointerEvent& event) {
    if (!waiting) {
        return;
    }
    // The hint asks for a tap on what is marked: that tap pockets it as well as ending the wait.
    const Ref<OstrelTileMapEntity> item = event.dragging ? nullptr : MarkedItemAt(event);
    // The item was looked up beforehand and receives the tap only after the marks are gone and
    // input is handed back, so its own handling runs with the step over.
    EndWait();
    if (item) {
        item->OnPointerClick(event);
    }
}

// Tests the item's picture, not its cell, so a tap on a part that rises above the cell still
// counts. Where pictures overlap, the cell listed first wins.
Ref<OstrelTileMapEntity> IndicatorTutorialBinder::MarkedItemAt(const PointerEvent& event) const {
    const Vector3 point = WorldPoint(event, nullptr, 0);
    for (const Vec2PosInt cell : indicatorPosInt) {
        const Ref<TileMapItemModel> model = BagManager::Instance().GetTileMapItemModel(cell);
        const Ref<OstrelTileMapEntity> entity = model ? model->OstrelTileMapEntity() : nullptr;
        const std::optional<Rect> picture = entity ? PictureOf(*entity) : std::nullopt;
        if (picture && picture->Contains(point.XY())) {
            return entity;
        }
    }
    return nullptr;
}

// A tap on the map through the mask

void SceneClickHandlerTutorial::OnCreate() {
    Register();
    sceneCamera = TileMapGridRoot::Instance()->mapCamera;
    if (focusPoint) {
        // Read once, for the camera move; the mask asks `focusPoint` for its position afresh on
        // each frame of the fade.
        focus.targetPosition = focusPoint->Position();
    }
}

// Goes from the map through the screen to the interface: the map camera gives the screen position,
// and the tutorial camera turns it back into a world position. The depth is replaced by
// `zPlaneDistance`. If either camera is missing, the point comes back unchanged.
Vector3 SceneClickHandlerTutorial::ToInterface(Vector3 mapPoint) const {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const Ref<Camera> ui = tutorial ? tutorial->TutorialCamera() : nullptr;
    if (!sceneCamera || !ui) {
        return mapPoint;
    }
    const Vector3 world = ui->ScreenToWorld(sceneCamera->WorldToScreen(mapPoint));
    return {world.x, world.y, zPlaneDistance};
}

void SceneClickHandlerTutorial::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    StartRoutine(DoTansformFocusTask());
}

void SceneClickHandlerTutorial::SetHandPosition(SceneObject& hand) {
    if (focusPoint) {
        hand.SetPosition(ToInterface(focusPoint->Position()));
    }
    // Remembered even without a `focusPoint`, so the fade loop can keep placing the hand while the
    // camera or the target moves.
    cacheHand = &hand;
}

Routine SceneClickHandlerTutorial::DoTansformFocusTask() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // With any of these missing there is no hole to show, so the step completes at once and
    // doesn't hold up the tutorial.
    if (!tutorial || !tutorial->circleMask || !focusPoint || !clickArea) {
        Complete();
        co_return;
    }
    const Weak<SceneObject> overlay = tutorial->circleMask;
    // Hidden while a running event finishes and the camera moves, and shown again only when the
    // hole can be placed.
    overlay->SetActive(false);
    while (GamePlayController::Instance() && GamePlayController::Instance()->IsDoingEvent()) {
        co_await NextFrame();
    }
    const Ref<SceneCameraController> cameras = SceneCameraController::Instance();
    if (cameras && sceneCamera) {
        const Vector3 at = sceneCamera->Node().Position();
        const float dx = at.x - focus.targetPosition.x;
        const float dy = at.y - focus.targetPosition.y;
        // Compares squared distances, which spares the root: offsets of 0.8 and 0.5 give 0.89 and
        // count as near, 0.8 and 0.8 give 1.28 and count as far. A camera that is near and within
        // 0.1 of the wanted size isn't moved.
        const bool far = dx * dx + dy * dy > 1;
        if (far || std::abs(sceneCamera->Size() - focus.targetCameraSize) > 0.1f) {
            cameras->FocusOnTarget(focus, false, true, true);
            while (cameras->State() == CameraState::FocusEffect) {
                co_await NextFrame();
            }
        }
    }
    overlay->SetActive(true);
    tutorial->SetCircleMaskMaterial(false);
    Graphics::Instance().Globals().Set(std::string(MaskTutorialItem::CornerRadiusName), {rectRadius});
    float timer = 0;
    // `overlay` is weak, so the loop also ends if the mask is destroyed; Complete is reached
    // either way.
    while (overlay) {
        const Vector3 areaOffset{clickArea->Offset().x, clickArea->Offset().y, 0};
        const Vector3 middle = focusPoint->Position() + areaOffset;
        const Vector2 centre = overlay->ToLocal().Point(ToInterface(middle)).XY();
        // The hole takes the area's height across and its width up.
        const Vector2 area = clickArea->Size();
        const Vector3 corner = ToInterface(middle + Vector3{area.y, area.x, 0});
        // Both points pass through the same conversion, so their difference is the area's size in
        // the overlay's own units at the current zoom. The sign depends on the direction of the
        // axes, hence the absolute values below.
        const Vector2 size = overlay->ToLocal().Point(corner).XY() - centre;
        if (cacheHand) {
            SetHandPosition(*cacheHand);
        }
        timer += App().Time().Delta();
        // Past the fade time the exact final size is written, so the hole doesn't stop at whatever
        // the last frame of the curve gave.
        if (timer > maskFadeDuration) {
            Graphics::Instance().Globals().Set(std::string(MaskTutorialItem::CircleMaskName),
                                               {centre.x, centre.y, std::abs(size.x), std::abs(size.y)});
            break;
        }
        const float t = curve.Evaluate(timer / maskFadeDuration);
        // With a curve value of 0.25 the scale is 1.25 - 0.25 * 0.25 = 1.1875, so a width of 200
        // is drawn as 237.5.
        const float scale = Lerp(maskGrowth, 1.0f, t);
        Graphics::Instance().Globals().Set(std::string(MaskTutorialItem::CircleMaskName),
                                           {centre.x, centre.y, std::abs(size.x) * scale, std::abs(size.y) * scale});
        co_await NextFrame();
    }
    Complete();
}

void SceneClickHandlerTutorial::OnClick() {
    if (const Ref<SceneObject> target = clickHandler) {
        List<Ref<Component>> components = target->FindAllInChildren<Component>();
        for (const Ref<Component>& component : components) {
            if (auto* handler = dynamic_cast<IClickHandler*>(component.Get());
                handler && &component->Node() == target) {
                const Ref<PointerEvent> event = New<PointerEvent>();
                event->pressedObject = target.Get();
                handler->OnPointerClick(*event);
                break;
            }
        }
    }
    // Independent of the handler above: the camera moves on to `endTarget` even when there was
    // nothing to click.
    if (endTarget) {
        StartRoutine(FocusEnd());
    }
}

Routine SceneClickHandlerTutorial::FocusEnd() {
    co_await Seconds(1);
    // Checked again because the target may have been destroyed during the second of waiting, which
    // leaves the tap time to take effect on screen.
    if (!endTarget) {
        co_return;
    }
    focus.targetPosition = endTarget->Position();
    if (const Ref<SceneCameraController> cameras = SceneCameraController::Instance()) {
        cameras->FocusOnTarget(focus, false, true, true);
    }
}

} // namespace ostrel
