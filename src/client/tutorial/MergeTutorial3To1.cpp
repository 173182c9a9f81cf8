/*
 * Runs one guided merge lesson as a chain of routines. OnTriggerTutorial takes the menu's input,
 * then either opens an intro box, whose answer starts the first row, or goes straight to
 * TryToDoNextStep when that row cannot be played. DoMergeStep1 arms the row's piece with filters
 * and waits until OnEndDrag sets currentState to Success, then TryToDoNextStep copies the next row
 * into currentStepData. When no row is left, Finish saves the stage, gives the input back and
 * reports completion. The drag handlers and the routines meet in currentTile, collider2Ds and
 * currentState, which have to be reset between rows.
 */
#include "client/tutorial/MergeTutorial3To1.h"

#include "client/panels/ViewModelManager.h"
#include "client/panels/missions/DialogueViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/MapTutorialBinder.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/TileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/input/Collider.h"
#include "engine/input/HitTester.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gamedata/GameDataSet.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

namespace {

// The one piece that PlayableSource accepts without a merge result of its own; ToastText takes the
// result from superMergeTargetEntity instead.
constexpr std::string_view universalPiece = "TY_WanNengWuJian_L4";
// Used both as the length of the camera's move and as the time MoveCamera waits for it, so that
// the two end together.
constexpr float cameraMoveTime = 0.3f;
/// How long a piece let go amiss may take to fly back to its cell, and how near it counts as there.
constexpr float backTime = 1;
constexpr float backDistance = 0.01f;

// The texts show each icon as a picture within the line.
std::string IconOf(std::string_view itemID) {
    // An id that is not in the data gives an empty icon name, so the text is still built.
    const Row<TileMapItemData> row = GameDataSet::Instance().GetTileMapItemData(itemID);
    return row ? row->IconName : "";
}

// Null both for a piece with no MergeItemID and for one whose MergeItemID is not in the data;
// PlayableSource treats the two alike, as a piece that merges into nothing.
Row<TileMapItemData> MergeResultOf(const TileMapItemModel& model) {
    return model.NestData()->MergeItemID.empty()
               ? nullptr
               : GameDataSet::Instance().GetTileMapItemData(model.NestData()->MergeItemID);
}

} // namespace

OSTREL_REFLECT(MergeTutorial3To1) {
    OSTREL_FIELDS(cameraFocusTime, infoCanvas, mainCamera, meshGenerator, moveAnimator, tutorialIcon, configDatas, step,
                  stage, preStage, superMergeTargetEntity);
}

// Leaves the binder's collider off until OnTriggerTutorial, since it would otherwise take the
// pointer from the map before the lesson runs. A binder whose stage is already complete stops
// there and is not registered.
void MergeTutorial3To1::OnCreate() {
    if (const Ref<Collider> collider = Node().FindInChildren<Collider>(Inactive::Include)) {
        input = collider;
        collider->SetEnabled(false);
    }
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || tutorial->CheckConditionStageStateComplete(stage)) {
        return;
    }
    // Remembered so that OnDestroy unregisters only a binder that really was registered.
    registerTutorial = true;
    tutorial->RegisterTutorialItem(*this);
    if (tutorial->CheckConditionStageStateComplete(preStage)) {
        tutorial->TryNotifyTutorial(step, true, true, false);
    }
    // The pieces outside the first row are hidden ahead of the lesson. They come back when that
    // row ends or is skipped, or when OnTriggerTutorial finds that it cannot be played.
    if (step == GuideStepType::Compose3To1) {
        SetTileVisible(false);
    }
}

// The filters set on the piece point back to this object, so they are taken off first; the piece
// may live on after the binder.
void MergeTutorial3To1::OnDestroy() {
    ReleaseSource();
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance(); tutorial && registerTutorial) {
        tutorial->UnregisterTutorialItem(*this);
    }
}

// Shows every piece, or hides those that stand outside the first row's open cells. With fewer than
// two rows it changes nothing in either direction.
void MergeTutorial3To1::SetTileVisible(bool show) const {
    if (configDatas.Count() < 2) {
        return;
    }
    const MergeConfigData& first = configDatas[0];
    // Hiding is given up when the first row's piece is not on its cell, as there is then no first
    // merge to clear the map for. Showing is not held to this, so pieces hidden earlier can still
    // come back.
    if (!show && !BagManager::Instance().GetTileMapItemModel(first.tileLocation)) {
        return;
    }
    for (const auto& [id, model] : *BagManager::Instance().TileMapItemModels()) {
        const Ref<OstrelTileMapEntity> entity = model->OstrelTileMapEntity();
        if (!entity) {
            continue;
        }
        entity->Root()->SetActive(show || first.data.point.Contains(model->TilePos()));
    }
}

// Asked twice for the first row, before the intro and again in DoMergeStep1, because the map may
// change while boxes are open or the camera moves.
Ref<TileMapItemModel> MergeTutorial3To1::PlayableSource(const MergeConfigData& row) const {
    const Ref<TileMapItemModel> source = BagManager::Instance().GetTileMapItemModel(row.tileLocation);
    if (!source || !BagManager::Instance().GetTileMapItemModel(row.tileTarget)) {
        return nullptr;
    }
    // A piece that merges into nothing would leave the player with a drop that never works.
    if (source->ItemID() != universalPiece && !MergeResultOf(*source)) {
        return nullptr;
    }
    return source;
}

// Starting

void MergeTutorial3To1::OnTriggerTutorial(Action completed) {
    // Kept until the very end: Finish calls it, or OnDialogueEnd when a closing dialogue is
    // opened.
    OnCompleted = std::move(completed);
    if (const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance()) {
        if (const Ref<SceneObject> menu = screens->GetPanel("MainMenu")) {
            // Remembered as a weak reference, so that Finish switches on the same tester that is
            // switched off here, if it still exists.
            menuInput = menu->FindInChildren<HitTester>();
        }
    }
    if (menuInput) {
        menuInput->SetEnabled(false);
    }
    if (infoCanvas) {
        infoCanvas->SetActive(false);
    }
    if (input) {
        input->SetEnabled(true);
    }
    const Ref<TileMapItemModel> source = configDatas.IsEmpty() ? nullptr : PlayableSource(configDatas[0]);
    if (!source) {
        // The first merge was played already, or cannot be: no intro, and the rest is tried in order.
        SetTileVisible(true);
        // mergeTutorialIndex is still 0 here, so the first row is taken up again, fails the same
        // test in DoMergeStep1 and passes on to the second.
        return TryToDoNextStep();
    }
    // With a focus set, the hint box waits until the camera has arrived; without one it opens at
    // once.
    if (configDatas[0].cameraFocus) {
        StartRoutine(DoCameraFocus(source));
    } else {
        OpenHintBox(*source);
    }
    SetMapInput(false);
}

// The box's callback is what starts the first merge on this path, and it does so whatever the
// result is.
void MergeTutorial3To1::OpenHintBox(const TileMapItemModel& source) {
    MessageBoxManager::Instance()->Open("TutorialHintMessageBox",
                                        {.titleText = Localized(TranslationID::TiShi),
                                         .messageText = HintText(source),
                                         .iconName = tutorialIcon,
                                         .resultCallback = {this, &Self::OnIntroMessageResult}});
}

// Chosen by the lesson's step, whereas ToastText goes by the piece itself. The number of icons
// passed differs with the text: the piece and the result for Compose5To2, the piece twice and the
// result for the ordinary hint.
std::string MergeTutorial3To1::HintText(const TileMapItemModel& source) const {
    const Row<TileMapItemData> result = MergeResultOf(source);
    const std::string resultIcon = result ? result->IconName : "";
    if (step == GuideStepType::SuperMerge) {
        return Localized(TranslationID::Tutorial_MergeEverthing, IconOf(universalPiece),
                         IconOf(superMergeTargetEntity));
    }
    if (step == GuideStepType::Compose5To2) {
        return Localized(TranslationID::Tutorial_Merge5To2, source.IconName(), resultIcon);
    }
    return Localized(TranslationID::Tutorial_MergeHint, source.IconName(), source.IconName(), resultIcon);
}

// The universal piece has its result looked up in two steps: first the row of
// superMergeTargetEntity, then the icon of what that entity merges into. If either is absent the
// result icon is left empty.
std::string MergeTutorial3To1::ToastText(const TileMapItemModel& source) const {
    if (source.ItemID() == universalPiece) {
        const Row<TileMapItemData> target = GameDataSet::Instance().GetTileMapItemData(superMergeTargetEntity);
        const std::string resultIcon = target && !target->MergeItemID.empty() ? IconOf(target->MergeItemID) : "";
        return Localized(TranslationID::Tutorial_MergeEverthing_Title_1, IconOf(universalPiece),
                         IconOf(superMergeTargetEntity), resultIcon);
    }
    const Row<TileMapItemData> result = MergeResultOf(source);
    return Localized(TranslationID::Tutorial_Merge, source.IconName(), source.IconName(),
                     result ? result->IconName : "");
}

// Open boxes are waited out first, so that the camera does not move behind one and the hint does
// not open on top of it. The parameter is a Ref, which keeps the model alive across the waits.
Routine MergeTutorial3To1::DoCameraFocus(Ref<TileMapItemModel> model) {
    co_await WaitForBoxes();
    co_await MoveCamera(configDatas[0].cameraFocus);
    co_await Seconds(cameraFocusTime);
    OpenHintBox(*model);
}

// Leaves the mask and the hand alone when no box is open. Otherwise it puts both away and does not
// bring them back; DoMergeStep1 does that once the row is known to be playable.
Routine MergeTutorial3To1::WaitForBoxes() {
    if (!MessageBoxManager::IsAnyOpen()) {
        co_return;
    }
    SetMask(false);
    if (moveAnimator) {
        moveAnimator->SetEnable(false, nullptr, nullptr, nullptr);
    }
    while (MessageBoxManager::IsAnyOpen()) {
        co_await NextFrame();
    }
}

// Returns without waiting when the row names no focus.
Routine MergeTutorial3To1::MoveCamera(Weak<SceneObject> focus) {
    if (!focus) {
        co_return;
    }
    TileMapGridRoot::Instance()->CameraMoveTo(focus->Position(), cameraMoveTime);
    // Time is summed frame by frame, and the loop ends once the sum exceeds cameraMoveTime. With
    // frames of 0.125 s the sum goes 0.125, 0.25, 0.375, so three frames are waited for a move of
    // 0.3 s.
    float waited = 0;
    while (waited <= cameraMoveTime) {
        co_await NextFrame();
        waited += App().Time().Delta();
    }
}

void MergeTutorial3To1::OnIntroMessageResult(MessageBoxResult) {
    // The index counts the rows already taken up, so it is 1 while the first row is played, and
    // configDatas[1] comes next.
    mergeTutorialIndex = 1;
    currentStepData = configDatas[0];
    if (meshGenerator) {
        meshGenerator->ApplyConfig(currentStepData.data, true);
    }
    // The mask goes up here already, because DoMergeStep1 lets frames pass and may wait for boxes
    // before it lights the row itself.
    SetMask(true);
    StartRoutine(DoMergeStep1());
    TutorialManager::Instance()->SaveConditonTutorialState(ConditionTutorialStage::FirstEnterLevel);
    OstrelAnalyticsManager::Instance()->SendGuide("109");
    if (step == GuideStepType::Compose5To2) {
        OstrelAnalyticsManager::Instance()->SendGuide("162");
    }
}

// One merge

Routine MergeTutorial3To1::DoMergeStep1() {
    // Held under the type's name; Finish lets go with the same name, so the two must match.
    // Setting it again for a later row repeats the same hold.
    if (step == GuideStepType::Compose5To2) {
        ViewModelManager::Instance()->HoldPendingCheck(StaticType().Name(), true);
    }
    co_await Frames(2);
    co_await WaitForBoxes();
    co_await MoveCamera(currentStepData.cameraFocus);
    // This is the cell of the piece to drag, not of its partner. UpdateValidItems reads it, so it
    // has to be set before that call.
    currentTarget = currentStepData.tileLocation;
    const Ref<TileMapItemModel> source = PlayableSource(currentStepData);
    if (!source) {
        // A first row that is skipped must still bring back the pieces hidden for it.
        if (mergeTutorialIndex == 1) {
            SetTileVisible(true);
        }
        TryToDoNextStep();
        co_return;
    }
    // Only the row's own cells are lit, so that the shade shows which pieces this merge is about; a row skipped for
    // want of its pieces opens none.
    if (meshGenerator) {
        meshGenerator->ApplyConfig(currentStepData.data, true);
    }
    SetMask(true);
    targetTile = BagManager::Instance().GetTileMapItemModel(currentStepData.tileTarget);
    // Fills validItems and currentTargetTile, which the two filters below consult, so it has to
    // run before the player can drop the piece.
    UpdateValidItems(currentStepData.data, currentStepData.sourceTarget);
    currentTile = source;
    collider2Ds.Clear();
    if (const Ref<OstrelTileMapEntity> entity = source->OstrelTileMapEntity()) {
        for (const Ref<Collider>& collider : entity->Root()->FindAllInChildren<Collider>(Inactive::Include)) {
            collider2Ds.Add(collider);
        }
    }
    // The first filter admits only the partner that the hand points to; the second admits whatever
    // is in validItems, so that the row's other pieces can join the merge.
    source->MergeTargetFilter = {this, &Self::CheckIsMergeTarget};
    source->MergeFilter = {this, &Self::CheckIsValidTarget};
    StartHand();
    ShowHint(*source);
    // OnEndDrag sets Success when the entity answers TryMerge. A drop that fails leaves this loop
    // running, so the row can be tried any number of times.
    while (currentState != DragState::Success) {
        co_await NextFrame();
    }
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->SetEnableMergeHint(false);
    }
    // Without this reset the next row's wait would end at once on the old Success.
    currentState = DragState::None;
    ReleaseSource();
    if (mergeTutorialIndex == 1) {
        SetTileVisible(true);
    }
    TryToDoNextStep();
}

// Collects the ids of the items that may join, from validPos or, when that is empty, from the
// mask's cells; cells without an item are passed over. The row's tileTarget has to be among the
// cells read, since currentTargetTile is set nowhere else.
void MergeTutorial3To1::UpdateValidItems(const TutorialMaskGenerator::ConfigData& data,
                                         const List<Vec2PosInt>& validPos) {
    validItems.Clear();
    const BagManager& bag = BagManager::Instance();
    const List<Vec2PosInt>& cells = validPos.IsEmpty() ? data.point : validPos;
    for (const Vec2PosInt cell : cells) {
        if (const Ref<TileMapItemModel> model = bag.GetTileMapItemModel(cell)) {
            validItems.Add(model->InstanceID());
            if (cell == currentStepData.tileTarget) {
                currentTargetTile = model->InstanceID();
            }
        }
    }
    // Adds the dragged piece when the mask's cells gave two items or fewer. If they hold just the
    // two partners, the set grows from two ids to three; if the piece was one of the two, it stays
    // at two. A source cell of Zero counts as not set.
    if (validPos.IsEmpty() && validItems.Count() <= 2 && currentTarget != Vec2PosInt::Zero) {
        if (const Ref<TileMapItemModel> source = bag.GetTileMapItemModel(currentTarget)) {
            validItems.Add(source->InstanceID());
        }
    }
}

// The answer to a failed drop takes precedence over the ordinary text while refusal is filled.
void MergeTutorial3To1::ShowHint(const TileMapItemModel& source) const {
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->SetMergeHintText(refusal.empty() ? ToastText(source) : refusal);
        toasts->SetEnableMergeHint(true);
    }
}

// Needs both pieces to have an entity on the map; otherwise the hand is left as it is. The
// source's root is both where the hand starts and the last argument.
void MergeTutorial3To1::StartHand() {
    const Ref<TileMapItemModel> source = currentTile;
    const Ref<TileMapItemModel> target = targetTile;
    if (!moveAnimator || !source || !target || !source->OstrelTileMapEntity() || !target->OstrelTileMapEntity()) {
        return;
    }
    const Ref<SceneObject> from = source->OstrelTileMapEntity()->Root();
    moveAnimator->SetEnable(true, from, target->OstrelTileMapEntity()->Root(), from.Get());
}

// The filters are only for the guided drop.
void MergeTutorial3To1::ReleaseSource() {
    refusal.clear();
    if (const Ref<TileMapItemModel> source = currentTile) {
        source->MergeTargetFilter = nullptr;
        source->MergeFilter = nullptr;
    }
    currentTile = nullptr;
    // An empty list makes OnBeginDrag turn away new drags between rows, and clearing acceptDrag
    // cuts off one that is still under way.
    collider2Ds.Clear();
    acceptDrag = false;
}

// The drags

void MergeTutorial3To1::OnBeginDrag(PointerEvent& event) {
    // A second finger, a moment between rows or a lost camera leaves the drag unanswered.
    if (Input::Instance().TouchCount() > 1 || collider2Ds.IsEmpty() || !mainCamera) {
        return;
    }
    // Where the drag began: a quick one is reported only once the pointer is well on its way.
    const Vector3 world = mainCamera->ScreenToWorld(event.pressPosition);
    // Settles the whole gesture: OnDrag and OnEndDrag act only while this holds, so a drag that
    // began beside the piece cannot pick it up later.
    acceptDrag = collider2Ds.Any(
        [&](const Weak<Collider>& collider) { return collider && collider->Bounds().Contains(world.XY()); });
    const Ref<TileMapItemModel> source = currentTile;
    if (!acceptDrag || !source || !source->OstrelTileMapEntity() || !collider2Ds[0]) {
        acceptDrag = false;
        SayHowToDrag(world.XY());
        return;
    }
    if (moveAnimator) {
        moveAnimator->SetEnable(false, nullptr, nullptr, nullptr);
    }
    refusal.clear();
    // The pointer really pressed this binder's collider, so the event is rewritten to name the
    // piece's node before the entity receives it. OnDrag and OnEndDrag do the same.
    event.pressedObject = &collider2Ds[0]->Node();
    source->OstrelTileMapEntity()->OnBeginDrag(event);
    // While this stands, SayHowToDrag keeps silent and a waiting ResumeOnceBack does not bring the
    // hand back.
    currentState = DragState::Dragging;
}

// The references are tested again on each move, since the piece is held weakly and can vanish in
// the middle of a drag.
void MergeTutorial3To1::OnDrag(PointerEvent& event) {
    const Ref<TileMapItemModel> source = currentTile;
    if (Input::Instance().TouchCount() > 1 || !acceptDrag || !source || !source->OstrelTileMapEntity() ||
        !collider2Ds[0]) {
        return;
    }
    event.pressedObject = &collider2Ds[0]->Node();
    source->OstrelTileMapEntity()->OnDrag(event);
}

void MergeTutorial3To1::OnEndDrag(PointerEvent& event) {
    if (!acceptDrag) {
        return;
    }
    acceptDrag = false;
    const Ref<TileMapItemModel> source = currentTile;
    if (!source || !source->OstrelTileMapEntity() || !collider2Ds[0]) {
        return;
    }
    event.pressedObject = &collider2Ds[0]->Node();
    // Read before OnTutorialDrag settles the drop, because afterwards the piece may have merged or
    // be on its way back, and the cell is needed to choose the answer.
    const Vec2PosInt dropCell = source->EntityData()->WorldPosInt();
    if (source->OstrelTileMapEntity()->OnTutorialDrag(&event) == TileMapEntityInteractionResult::TryMerge) {
        // DoMergeStep1 notices this on a later frame and does the clearing up, so nothing is
        // released here.
        currentState = DragState::Success;
        return;
    }
    currentState = DragState::None;
    // Every drop that merges nothing is answered, on a partner with which one to take; the hint line keeps the answer
    // once the toast has gone, until the piece is picked up again.
    if (IsOtherPartner(dropCell)) {
        refusal = Localized(TranslationID::Tutorial_MergeWrongPartner, source->IconName());
    } else {
        refusal = Localized(TranslationID::Hint_LessonDropWhereShown);
    }
    SayNotNow(refusal);
    StartRoutine(ResumeOnceBack());
}

// A new player may tap rather than drag: the tap is told to drag, as a drag that missed the piece is.
void MergeTutorial3To1::OnPointerClick(PointerEvent& event) {
    // A click that comes with a drag is left to the drag handlers, which give their own answer.
    if (event.dragging || !mainCamera) {
        return;
    }
    SayHowToDrag(mainCamera->ScreenToWorld(event.position).XY());
}

// The hand and the hint line (which the drag put out) come back once the piece stands on its cell again, so that the
// hand sets out from where the piece is.
Routine MergeTutorial3To1::ResumeOnceBack() {
    // Kept for the whole wait, so that the test after the loop can tell whether another row has
    // replaced the piece.
    const Ref<TileMapItemModel> source = currentTile;
    float waited = 0;
    // The wait ends after backTime even if the piece has not arrived, so the hand and the hint
    // cannot stay away for good.
    while (source && source->OstrelTileMapEntity() && waited < backTime) {
        const Vector3 standing = source->OstrelTileMapEntity()->Root()->Position();
        if (Distance(standing.XY(), source->EntityData()->MemoryPos().XY()) < backDistance) {
            break;
        }
        co_await NextFrame();
        waited += App().Time().Delta();
    }
    // A new drag may have begun meanwhile, or the row may have ended.
    if (!source || currentTile != source || currentState != DragState::None) {
        co_return;
    }
    StartHand();
    ShowHint(*source);
}

// False for an empty cell, for the dragged piece itself and for the partner that the hand shows.
// If the row's partners are A and B and the hand points to A, only a drop on B counts.
bool MergeTutorial3To1::IsOtherPartner(Vec2PosInt cell) const {
    const Ref<TileMapItemModel> model = BagManager::Instance().GetTileMapItemModel(cell);
    return model && model != currentTile && model->InstanceID() != currentTargetTile &&
           validItems.Contains(model->InstanceID());
}

// Only the piece may be dragged; a drag that begins on one of its partners is told which one to take.
bool MergeTutorial3To1::IsOtherPieceAt(Vector2 world) const {
    const BagManager& bag = BagManager::Instance();
    // Goes through the mask's cells but counts only items in validItems, so a lit piece that may
    // not join is ignored. Unlike IsOtherPartner, this includes the partner that the hand points
    // to.
    for (const Vec2PosInt cell : currentStepData.data.point) {
        const Ref<TileMapItemModel> model = bag.GetTileMapItemModel(cell);
        if (!model || model == currentTile || !validItems.Contains(model->InstanceID()) ||
            !model->OstrelTileMapEntity()) {
            continue;
        }
        for (const Ref<Collider>& collider : model->OstrelTileMapEntity()->Root()->FindAllInChildren<Collider>()) {
            if (collider->Contains(world)) {
                return true;
            }
        }
    }
    return false;
}

void MergeTutorial3To1::SayHowToDrag(Vector2 world) const {
    const Ref<TileMapItemModel> source = currentTile;
    // Between rows, and while a drag of the piece is under way, there is nothing to say.
    if (!source || currentState != DragState::None) {
        return;
    }
    const int word = IsOtherPieceAt(world) ? TranslationID::Tutorial_MergeWrongPiece : TranslationID::Tutorial_MergeTap;
    SayNotNow(Localized(word, source->IconName()));
}

// The next merge

void MergeTutorial3To1::TryToDoNextStep() {
    // After row n the index is n, so the second row sends guides[1], which is "113". When the
    // lesson started without an intro the index is still 0 and nothing is sent.
    if (stage == static_cast<uint64_t>(ConditionTutorialStage::Compose3To1)) {
        static constexpr std::array<std::string_view, 5> guides{"110", "113", "114", "115", "116"};
        if (mergeTutorialIndex >= 1 && mergeTutorialIndex <= 5) {
            OstrelAnalyticsManager::Instance()->SendGuide(guides[mergeTutorialIndex - 1]);
        }
    }
    if (mergeTutorialIndex < configDatas.Count()) {
        currentStepData = configDatas[mergeTutorialIndex];
        // Raised before the routine starts, because DoMergeStep1 takes an index of 1 to mean the
        // first row.
        ++mergeTutorialIndex;
        StartRoutine(DoMergeStep1());
        return;
    }
    Finish();
}

// Gives back what OnTriggerTutorial and the rows took: the map's input, the mask, the hand, the
// collider, the info canvas and the menu. The stage is saved before that and completion is
// reported last.
void MergeTutorial3To1::Finish() {
    TutorialManager::Instance()->SaveConditonTutorialState(stage);
    SetMapInput(true);
    SetMask(false);
    if (moveAnimator) {
        moveAnimator->SetEnable(false, nullptr, nullptr, nullptr);
    }
    if (input) {
        input->SetEnabled(false);
    }
    if (infoCanvas) {
        infoCanvas->SetActive(true);
    }
    if (menuInput) {
        menuInput->SetEnabled(true);
    }
    if (const Ref<ViewModelManager> viewModels = ViewModelManager::Instance()) {
        viewModels->HoldPendingCheck(StaticType().Name(), false);
    }
    if (step == GuideStepType::Compose5To2) {
        const Ref<DialogueViewModel> dialogues = DialogueViewModel::Instance();
        // A dialogue that cannot open would never end the step.
        if (dialogues && dialogues->OpenDialogueMsg("Dialogue_21", {this, &Self::OnDialogueEnd})) {
            // Completion is left to OnDialogueEnd here, so that it is not reported twice.
            return;
        }
    }
    // Called through a local copy, which stays valid even if the call leads to OnCompleted being
    // assigned anew.
    if (const Action completed = OnCompleted) {
        completed();
    }
}

void MergeTutorial3To1::OnDialogueEnd(MessageBoxResult) {
    if (const Action completed = OnCompleted) {
        completed();
    }
}

void MergeTutorial3To1::SetMask(bool shown) const {
    if (meshGenerator) {
        meshGenerator->SetEnableMask(shown);
    }
}

} // namespace ostrel
