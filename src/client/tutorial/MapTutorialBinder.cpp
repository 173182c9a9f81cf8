/*
 * Gives map lessons their common tools: switching menu and map input, holding the camera, placing
 * the indicator, showing hints and dialogues, and testing taps. A step normally takes the inputs,
 * calls `QuietWait` and then `FocusCamera`, waits for the player, and ends with `HandBack` or
 * `SkipStage`. The input switches and `lockFocus` belong to the menu and the map grid, not to the
 * binder, so whatever a step takes stays taken until it is given back.
 */
#include "client/tutorial/MapTutorialBinder.h"

#include "client/panels/missions/DialogueViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"
#include "engine/input/Collider.h"
#include "engine/input/HitTester.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasHitTester.h"

namespace ostrel {

namespace {

constexpr float quietTime = 0.2f;
constexpr float cameraMoveTime = 0.3f;

} // namespace

Ref<HitTester> MainMenuInput() {
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    const Ref<SceneObject> menu = screens ? screens->GetPanel("MainMenu") : nullptr;
    return menu ? menu->FindInChildren<HitTester>() : nullptr;
}

void SetMapInput(bool enabled) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    grid->disableInput = !enabled;
    // The canvases of the map come before every collider, the step's own too: the bubbles, the balloons over the
    // enclosures and the handbook's house, each with a tester of its own.
    for (const Ref<CanvasHitTester>& tester : grid->Node().FindAllInChildren<CanvasHitTester>(Inactive::Include)) {
        // Inactive canvases are switched as well, so one that is shown in the middle of a step
        // does not start taking taps.
        tester->SetEnabled(enabled);
    }
}

Vector3 PositionOr(const Weak<SceneObject>& target, const SceneObject& fallback) {
    const Ref<SceneObject> found = target;
    return found ? found->Position() : fallback.Position();
}

std::optional<Rect> PictureOf(const OstrelTileMapEntity& entity) {
    const Ref<SceneObject> figure = entity.Root()->FindChild("View/Figure");
    const Ref<SpriteRenderer> renderer = figure ? figure->Find<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->Sprite() || !renderer->Node().IsActiveInHierarchy()) {
        return std::nullopt;
    }
    const Rect bounds = renderer->Bounds();
    // An empty box has no usable top, so it counts as no picture and `TopOf` falls back to the
    // standing point.
    if (bounds.Width() <= 0 || bounds.Height() <= 0) {
        return std::nullopt;
    }
    return bounds;
}

Vector3 TopOf(const OstrelTileMapEntity& entity) {
    const Vector3 standing = entity.Node().Position();
    const std::optional<Rect> picture = PictureOf(entity);
    // A picture from x 1 to 3 with its top at y 5 gives the point (2, 5); the depth stays that of
    // the entity.
    return picture ? Vector3(picture->Center().x, picture->max.y, standing.z) : standing;
}

OSTREL_REFLECT(MapTutorialBinder) {
    OSTREL_FIELDS(cameraSize, focusDuration, indicator, offset, inputCollider);
}

void MapTutorialBinder::OnCreate() {
    // This comes before the stage check, so the collider is off even when the stage is complete
    // and the binder never registers.
    if (inputCollider) {
        inputCollider->SetEnabled(false);
    }
    if (!StageAhead()) {
        return;
    }
    // Preparing comes first, so that what the step needs is in place by the time it is registered.
    Prepare();
    Register();
}

void MapTutorialBinder::TakeMenuInput() {
    // The menu may be gone for a moment; the tester found before is switched on again all the same.
    if (const Ref<HitTester> found = MainMenuInput()) {
        menuInput = found;
    }
    if (menuInput) {
        menuInput->SetEnabled(false);
    }
    if (inputCollider) {
        inputCollider->SetEnabled(true);
    }
}

void MapTutorialBinder::GiveBackMenuInput() {
    // These are plain switches, not a count: the cleaning step calls this from the claiming tap
    // and again from its routine.
    if (menuInput) {
        menuInput->SetEnabled(true);
    }
    if (inputCollider) {
        inputCollider->SetEnabled(false);
    }
}

void MapTutorialBinder::TakeMapInput() {
    SetMapInput(false);
}

void MapTutorialBinder::GiveBackMapInput() {
    // The camera hold ends together with the map's, so steps that use `FocusCamera` need no
    // separate release.
    TileMapGridRoot::Instance()->lockFocus = false;
    SetMapInput(true);
}

Routine MapTutorialBinder::QuietWait() {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    float quiet = 0;
    while (quiet < quietTime) {
        co_await NextFrame();
        // An open box or a held camera starts the count again. With frames of 0.08 s, three calm
        // ones in a row reach 0.24 and end the wait. It must come before the step's own
        // `FocusCamera`, whose hold would keep the count at zero.
        quiet = MessageBoxManager::IsAnyOpen() || grid->lockFocus ? 0 : quiet + App().Time().Delta();
    }
}

Routine MapTutorialBinder::FocusCamera(Vector3 point, double settle) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    grid->lockFocus = true;
    grid->CameraMoveTo(point, cameraMoveTime);
    grid->CameraSizeTo(cameraSize);
    // With the defaults this is 1 + 0.1 = 1.1 s, counted from the start of the 0.3 s camera move,
    // not from its end.
    co_await Seconds(focusDuration + settle);
}

void MapTutorialBinder::ShowIndicator(Vector3 position) const {
    if (indicator) {
        indicator->SetPosition(position);
        indicator->SetActive(true);
    }
}

void MapTutorialBinder::ShowIndicatorOn(const OstrelTileMapEntity& entity) const {
    const Vector3 standing = entity.Node().Position();
    ShowIndicator(standing + offset);
    if (const Ref<SceneObject> hand = indicator ? indicator->FindChild("Pointer") : nullptr) {
        const Vector3 place = hand->LocalPosition();
        // Only the height changes: standing at y 2 with the picture's top at 3.5, the hand gets a
        // local y of 1.5.
        hand->SetLocalPosition({place.x, TopOf(entity).y - standing.y, place.z});
    }
}

bool MapTutorialBinder::PointsWithHand() const {
    return indicator && indicator->FindChild("Pointer");
}

void MapTutorialBinder::HideIndicator() const {
    if (indicator) {
        indicator->SetActive(false);
    }
}

void MapTutorialBinder::SetMergeHint(std::string text) {
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->SetMergeHintText(std::move(text));
        toasts->SetEnableMergeHint(true);
    }
}

void MapTutorialBinder::HideMergeHint() {
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->SetEnableMergeHint(false);
    }
}

void MapTutorialBinder::HandBack() {
    HideMergeHint();
    GiveBackMapInput();
    GiveBackMenuInput();
    // Completing comes last, since what it sets off may take the inputs again, and giving them
    // back afterwards would undo that.
    Complete();
}

void MapTutorialBinder::SkipStage(std::string_view missing) {
    Log::Warning("The tutorial step {0} is passed over: {1}", step, missing);
    // Only the collider is switched off here. A step that has already taken the menu or the map
    // must give them back itself before it calls this.
    if (inputCollider) {
        inputCollider->SetEnabled(false);
    }
    // The completion is dropped before the manager is told, so a skipped step no longer holds a
    // callback that would report it as played.
    OnCompleted = nullptr;
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->SkipStage(stage);
    }
}

void MapTutorialBinder::OpenDialogue(const std::string& dialogueID, Action then) {
    const Ref<DialogueViewModel> dialogues = DialogueViewModel::Instance();
    if (dialogueID.empty() || !dialogues) {
        return then();
    }
    // Stored before the dialogue opens, because `OnDialogueEnd` takes it from here whenever the
    // end is reported.
    afterDialogue = std::move(then);
    if (!dialogues->OpenDialogueMsg(dialogueID, {this, &Self::OnDialogueEnd})) {
        Log::Warning("{0} cannot show the dialogue {1}", GetType().Name(), dialogueID);
        // A dialogue that fails to open goes through the same end as one that was closed, so the
        // step still moves on.
        OnDialogueEnd({});
    }
}

void MapTutorialBinder::OnDialogueEnd(MessageBoxResult) {
    // The field is emptied before the call, so `then` can open another dialogue and store a new
    // action, and a repeated end finds nothing to run.
    if (const Action then = std::exchange(afterDialogue, nullptr)) {
        then();
    }
}

Vector3 MapTutorialBinder::WorldPoint(const PointerEvent& event, Camera* camera, float depth) {
    Camera* through = camera ? camera : TileMapGridRoot::Instance()->mapCamera.Get();
    const Vector3 world = through->ScreenToWorld(event.position);
    return {world.x, world.y, depth};
}

bool MapTutorialBinder::TapsTarget(const PointerEvent& event, const SceneObject* target, std::string_view bubble) {
    if (event.dragging) {
        return false;
    }
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    if (target && grid->mapCamera) {
        // The colliders are tested directly against the point in the world, which works although
        // the map's own input is off.
        const Vector2 point = grid->mapCamera->ScreenToWorld(event.position).XY();
        for (const Ref<Collider>& collider : target->FindAllInChildren<Collider>()) {
            if (collider->Contains(point)) {
                return true;
            }
        }
    }
    // The bubbles take no input of their own while a step holds the map, but they still show where they are.
    const Ref<HitTester> bubbles = grid->inputGraphics;
    const std::optional<PointerHit> hit = bubbles ? bubbles->HitAt(event.position) : std::nullopt;
    // The hit may be a button or picture deep inside the bubble, so the search climbs from it
    // through its parents until the name fits or the root is passed.
    for (Ref<SceneObject> above = hit ? hit->object.Get() : nullptr; above; above = above->Parent()) {
        if (above->Name() == bubble) {
            return true;
        }
    }
    return false;
}

} // namespace ostrel
