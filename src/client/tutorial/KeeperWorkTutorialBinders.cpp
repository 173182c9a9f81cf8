/*
 * Plays three map lessons: cleaning one patch of dirt, picking up all marked raw materials, and
 * opening the info of a collect-and-fix item. In each, the trigger stores the completion and takes
 * input, then a routine waits for quiet, moves the camera, waits for the player and completes the
 * step. The first two keep the map's input off and turn taps into commands in `OnPointerClick`,
 * which reaches the waiting routine through a flag or a change notice. The third gives all input
 * back before it waits and only watches the item.
 */
#include "client/tutorial/KeeperWorkTutorialBinders.h"

#include "client/presentation/localization/Localization.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/BagManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/CollectFixTileMapItemModel.h"
#include "client/world/items/PollutionTileMapItemModel.h"
#include "client/world/items/RawMaterialTileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

using PollutionState = PollutionTileMapItemModel::PollutionState;

namespace {

/// Two taps closer than this are one double tap, as the platforms count one.
constexpr double doubleTapTime = 0.3;

} // namespace

OSTREL_REFLECT(CleanAnimalPollutionTutorialBinder) {
    OSTREL_FIELDS(focusTarget, animalPos, meshGenerator);
}

OSTREL_REFLECT(CollectAllTutorialBinder) {
    OSTREL_FIELDS(collectCropItemID, collectRawItemID);
}

OSTREL_REFLECT(CollectFixTutorialBinder) {
    OSTREL_FIELDS(collectFixItemID, toastHint, hintOffLeft, hintOffRight, hintOffUp, hintOffDown);
}

// Cleaning

void CleanAnimalPollutionTutorialBinder::Prepare() {
    data.point = {animalPos};
}

void CleanAnimalPollutionTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    const Ref<PollutionTileMapItemModel> pollution =
        Cast<PollutionTileMapItemModel>(BagManager::Instance().GetTileMapItemModel(animalPos).GetObject());
    // Under the clouds or behind a blockade no keeper could reach it, and the step would never end.
    if (!pollution || !pollution->OstrelTileMapEntity() || pollution->BeFog() || pollution->Blocked()) {
        // This leaves before any input has been taken, so there is nothing to give back.
        return SkipStage(Format("there is no dirt in reach on {0}", animalPos));
    }
    TakeMenuInput();
    animalPollutionTileMapItemModel = pollution;
    // The hold lasts until the tap that claims the thanks, where `OnPointerClick` releases it.
    pollution->HoldForLesson(stage);
    StartRoutine(Focus());
}

void CleanAnimalPollutionTutorialBinder::SetMask(bool shown) const {
    if (!meshGenerator) {
        return;
    }
    if (shown) {
        // The config carries the cell stored by `Prepare` and is applied at each showing, before
        // the mask is switched on.
        meshGenerator->ApplyConfig(data, true);
    }
    meshGenerator->SetEnableMask(shown);
}

Routine CleanAnimalPollutionTutorialBinder::Focus() {
    TakeMapInput();
    co_await QuietWait();
    co_await FocusCamera(PositionOr(focusTarget, Node()));
    SetMask(true);
    StartRoutine(WaitForCleaning());
}

Routine CleanAnimalPollutionTutorialBinder::WaitForCleaning() {
    // The model is read once, so that the handler is later removed from the same object it was
    // added to.
    const Ref<PollutionTileMapItemModel> pollution = animalPollutionTileMapItemModel;
    // Changes are only reported from the subscription on, so the hint for the present state has to
    // be set by hand.
    RefreshHint();
    if (pollution) {
        pollution->PropertyChanged.Add(this, &Self::OnPollutionChanged);
    }
    ShowIndicator(PositionOr(focusTarget, Node()) + offset);
    // False means that the step is waiting for a tap. Until here it is true, and `OnPointerClick`
    // drops whatever is tapped while the camera is still moving, although the collider is already
    // on.
    validInput = false;
    while (!validInput && animalPollutionTileMapItemModel) {
        co_await NextFrame();
    }
    validInput = true;
    HideMergeHint();
    SetMask(false);
    HideIndicator();
    GiveBackMapInput();
    if (pollution) {
        pollution->PropertyChanged.Remove(this, &Self::OnPollutionChanged);
    }
    // The dirt gone before its thanks were claimed must not keep the menu off.
    GiveBackMenuInput();
    // Completing comes last: what follows may take the inputs for itself, and giving them back
    // after that would undo it.
    Complete();
}

void CleanAnimalPollutionTutorialBinder::OnPollutionChanged(Object&, PropertyName) {
    RefreshHint();
}

void CleanAnimalPollutionTutorialBinder::RefreshHint() {
    const Ref<PollutionTileMapItemModel> pollution = animalPollutionTileMapItemModel;
    // Missing dirt counts as queued, which leads to the last branch and hides the hint.
    const PollutionState state = pollution ? pollution->CurPollutionState() : PollutionState::CleanQueue;
    // `CanClean` has two wordings because it takes two taps: with the info closed the next tap
    // opens it, with the info open the next tap sends the keeper.
    if (state == PollutionState::CanClean && pollution->ShowInfo()) {
        SetMergeHint(Localized("Hint_TapCleanUp"));
    } else if (state == PollutionState::CanClean) {
        SetMergeHint(Localized(TranslationID::Tutorial_HelpTitle));
    } else if (state == PollutionState::CleanDone) {
        SetMergeHint(Localized(TranslationID::Hint_Clicktogetelpanimalgift));
    } else {
        HideMergeHint();
    }
}

void CleanAnimalPollutionTutorialBinder::OnPointerClick(PointerEvent& event) {
    const Ref<PollutionTileMapItemModel> pollution = animalPollutionTileMapItemModel;
    if (validInput || !pollution) {
        return;
    }
    const Ref<OstrelTileMapEntity> entity = pollution->OstrelTileMapEntity();
    // Without an entity there are no colliders to test, and only a tap on the bubble can count.
    if (!TapsTarget(event, entity ? entity->Root().Get() : nullptr, "PollutionInfo")) {
        return SayNotNow(Localized(TranslationID::Hint_LessonFirst));
    }
    switch (pollution->CurPollutionState()) {
    case PollutionState::CanClean:
        // With the info shown at 10.0 s, a tap at 10.2 is 0.2 s later and is dropped, while one at
        // 10.4 starts the cleaning. The unscaled clock keeps this span the same when game time is
        // slowed or paused.
        if (pollution->ShowInfo() && App().Time().Unscaled() - infoShownAt < doubleTapTime) {
            break;
        }
        if (pollution->ShowInfo()) {
            OstrelAnalyticsManager::Instance()->SendGuide("155");
            pollution->StartCleanCommand();
        } else {
            OstrelAnalyticsManager::Instance()->SendGuide("154");
            pollution->SetShowInfo(true);
            infoShownAt = App().Time().Unscaled();
            // The state is still `CanClean` after this tap, only the info has changed, so the
            // wording is refreshed here directly.
            RefreshHint();
        }
        break;
    case PollutionState::Cleaning:
        pollution->AccelerateCommand();
        break;
    case PollutionState::CleanDone:
        // Set first, so that further taps are dropped at once. `WaitForCleaning` sees it when it
        // next resumes and then clears the mask, hint and arrow, gives back the map and completes
        // the step.
        validInput = true;
        GiveBackMenuInput();
        pollution->ReleaseLessonHold();
        if (inputCollider) {
            event.pressedObject = &inputCollider->Node();
        }
        OstrelAnalyticsManager::Instance()->SendGuide("156");
        pollution->GetCleanDoneRewardsCommand();
        break;
    default:
        // In the remaining states, `CleanQueue` among them, no command fits, and the tap has no
        // effect.
        break;
    }
}

// Collecting the raw materials

void CollectAllTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    TakeMenuInput();
    TakeMapInput();
    StartRoutine(CollectAll());
}

Routine CollectAllTutorialBinder::CollectAll() {
    co_await QuietWait();
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    // The list is built afresh at each run, so nothing marked in an earlier one is waited for.
    allcollectRaws.Clear();
    Vector3 middle;
    for (const Ref<RawMaterialTileMapItemModel>& raw : *BagManager::Instance().RawMaterialTileMapItemModels()) {
        // A tap cannot pick up what lies under the clouds or behind a blockade.
        if (raw->ItemID() != collectRawItemID || raw->BeFog() || raw->Blocked() || !raw->OstrelTileMapEntity()) {
            continue;
        }
        allcollectRaws.Add({raw->InstanceID(), raw->TilePos()});
        if (indicator) {
            // The arrow becomes a child of the item, so each marked item carries its own copy,
            // half a unit above its root.
            const Ref<SceneObject> mark = indicator->Instantiate(raw->OstrelTileMapEntity()->Root().Get());
            mark->SetLocalPosition({0, 0.5f, 0});
            mark->SetActive(true);
        }
        middle += grid->EntityCellCenter(raw->TilePos());
    }
    // With nothing to collect, the camera stays where it is, the division by zero is avoided, and
    // `checkCollectAll` stays false, so the step runs straight through to its end.
    if (!allcollectRaws.IsEmpty()) {
        // The sum becomes the mean: items at x 2 and x 6 add up to 8, and half of that puts the
        // camera at 4.
        middle = middle * (1.0f / static_cast<float>(allcollectRaws.Count()));
        // The hold is released by `GiveBackMapInput` once everything has been picked up.
        grid->lockFocus = true;
        grid->CameraMoveTo({middle.x, middle.y, 0}, 0.3f);
        grid->CameraSizeTo(cameraSize);
        // Raised before the subscription, because from then on the handler decides its value and
        // clears it when the list is empty.
        checkCollectAll = true;
        BagManager::Instance().RawMaterialTileMapItemModels()->CollectionChanged.Add(this,
                                                                                     &Self::OnRawMaterialsChanged);
    }
    while (checkCollectAll) {
        co_await NextFrame();
    }
    if (TutorialManager::Instance()->InTutorialStage(ConditionTutorialStage::FeedAnimal)) {
        OstrelAnalyticsManager::Instance()->SendGuide("172");
    }
    BagManager::Instance().RawMaterialTileMapItemModels()->CollectionChanged.Remove(this, &Self::OnRawMaterialsChanged);
    HideMergeHint();
    GiveBackMapInput();
    validInput = true;
    GiveBackMenuInput();
    Complete();
}

void CollectAllTutorialBinder::OnRawMaterialsChanged(Object&, const NotifyCollectionChangedEventArgs&) {
    const BagManager& bag = BagManager::Instance();
    // The event's own details are not used. Each marked item is looked up again by its instance
    // ID, so one notice can stand for several items gone, and changes to unmarked items do no
    // harm.
    allcollectRaws.RemoveWhere(
        [&](const std::pair<int64_t, Vec2PosInt>& entry) { return !bag.GetTileMapItem(entry.first); });
    checkCollectAll = !allcollectRaws.IsEmpty();
}

void CollectAllTutorialBinder::OnPointerClick(PointerEvent& event) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    if (allcollectRaws.IsEmpty() || !grid->mapCamera) {
        return;
    }
    const Vec2PosInt tapped = grid->CellPosInt(TileMapLayer::EntityPutableOverrite, event.position);
    int64_t nearest = 0;
    int nearestSteps = std::numeric_limits<int>::max();
    // Of two as near, the one marked later is taken.
    for (const auto& [instanceID, cell] : allcollectRaws) {
        const int steps = TileMapGridRoot::GetStep(tapped, cell);
        // With steps of 3, 1 and 1 the third item wins. The list is not empty here, so the first
        // pass already replaces the starting values.
        if (steps <= nearestSteps) {
            nearest = instanceID;
            nearestSteps = steps;
        }
    }
    const Ref<TileMapItemModel> raw = BagManager::Instance().GetTileMapItemModel(nearest);
    if (!raw || !raw->OstrelTileMapEntity()) {
        return;
    }
    const Ref<OstrelTileMapEntity> entity = raw->OstrelTileMapEntity();
    // The tap is moved onto the chosen item before it is passed on, so the entity gets it at its
    // own place however far away the player touched.
    event.position = grid->mapCamera->WorldToScreen(entity->Root()->Position());
    entity->OnPointerClick(event);
}

// The collect-and-fix item

void CollectFixTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    TakeMenuInput();
    TakeMapInput();
    StartRoutine(ShowItem());
}

Routine CollectFixTutorialBinder::ShowItem() {
    co_await QuietWait();
    Ref<CollectFixTileMapItemModel> item;
    for (const Ref<CollectFixTileMapItemModel>& model : *BagManager::Instance().CollectFixTileMapItemModels()) {
        if (model->ItemID() == collectFixItemID) {
            item = model;
            break;
        }
    }
    if (!item || !item->OstrelTileMapEntity()) {
        // Both inputs were taken at the trigger, and `SkipStage` does not return them, so this has
        // to happen before the step is given up.
        GiveBackMapInput();
        GiveBackMenuInput();
        SkipStage(Format("there is no {0} on the map", collectFixItemID));
        co_return;
    }
    collectFixTileMapItemModel = item;
    if (item->ShowInfo()) {
        // An info that is already open would end the wait below at once, and the player would
        // learn nothing.
        item->SetShowInfo(false);
    }
    // Read once: the arrow, the camera and the direction hints all go by this place.
    const Vector3 position = item->OstrelTileMapEntity()->Root()->Position();
    Ref<SceneObject> mark;
    if (indicator) {
        // A copy is shown and destroyed at the end, so the binder's own indicator stays untouched.
        mark = indicator->Instantiate(position + offset);
        mark->SetActive(true);
    }
    co_await FocusCamera({position.x, position.y, 0});
    HideMergeHint();
    // From here the player opens the info through the map's normal input, not through this binder.
    GiveBackMapInput();
    validInput = true;
    GiveBackMenuInput();
    std::string shownHint;
    // While this is set, `LeavesMapToPlayer` answers true. The wait ends when the info opens or
    // the item is gone.
    watching = true;
    while (collectFixTileMapItemModel && !Ref<CollectFixTileMapItemModel>(collectFixTileMapItemModel)->ShowInfo()) {
        // The map is the player's while the lesson waits: the line keeps saying for what, and where.
        if (const std::string& hint = HintFor(position); hint != shownHint && !hint.empty()) {
            // The text is set only when the key changes, not every frame. An empty key leaves the
            // last line standing.
            shownHint = hint;
            SetMergeHint(Localized(hint));
        }
        co_await NextFrame();
    }
    watching = false;
    HideMergeHint();
    if (mark) {
        mark->Destroy();
    }
    Complete();
}

const std::string& CollectFixTutorialBinder::HintFor(Vector3 position) const {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    if (grid->InSight(position)) {
        return toastHint;
    }
    const Vector3 away = position - grid->mapCamera->Node().Position();
    // The larger distance from the camera's centre picks the axis, and a tie goes to the
    // horizontal. An offset of (-5, 3) gives the left hint, one of (2, -4) the bottom hint.
    if (std::abs(away.x) >= std::abs(away.y)) {
        return away.x < 0 ? hintOffLeft : hintOffRight;
    }
    return away.y > 0 ? hintOffUp : hintOffDown;
}

} // namespace ostrel
