/*
 * Runs three guided map steps as coroutines: dragging an animal into an enclosure, mending an
 * enclosure and filling the nutrition room. OnTriggerTutorial stores the completion, skips the
 * stage if its target is absent, then takes the menu input, holds the target and starts Focus.
 * Focus takes the map input, moves the camera and leads on to a waiting routine that looks once a
 * frame whether the goal is reached. The pointer handlers run between those frames and share
 * validInput with it: once true, taps and new drags are ignored. The waiting routine gives back
 * what was taken before it calls Complete.
 */
#include "client/tutorial/ZoneTutorialBinders.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialFollowers.h"
#include "client/world/BagManager.h"
#include "client/world/GameStateManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/items/AnimalTileMapItemModel.h"
#include "client/world/items/NutritionRoomTileMapItemModel.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "client/zoo/VirtualEntity.h"
#include "engine/core/Reflect.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

using ZoneState = DisplayZoneItemModel::DisplayZoneState;
using RoomState = NutritionRoomTileMapItemModel::NutritionRoomState;

OSTREL_REFLECT(DisplayZoneTutorialBinder) {
    OSTREL_FIELDS(focusTarget, tutorialIcon, displayZoneItemID, meshGenerator, points);
}

OSTREL_REFLECT(DisplayAnimalTutorialBinder) {
    OSTREL_FIELDS(displayTarget, moveAnimator, animalPos, mainCamera);
}

OSTREL_REFLECT(FixDisplayZoneTutorialBinder) {}

OSTREL_REFLECT(NutritionRoomTutorialBinder) {
    OSTREL_FIELDS(focusOffest, nutritionRoomItemID, toastHint);
}

// The enclosure's steps

void DisplayZoneTutorialBinder::Prepare() {
    displayZoneItemModel = GameStateManager::Instance().GetDisplayZoneItemModel(displayZoneItemID);
    data.point = points;
}

Ref<DisplayZoneItemModel> DisplayZoneTutorialBinder::FindZone() {
    // The reference is weak and may be empty, because Prepare found nothing or the model has gone
    // since, so the lookup is repeated here.
    if (!displayZoneItemModel) {
        displayZoneItemModel = GameStateManager::Instance().GetDisplayZoneItemModel(displayZoneItemID);
    }
    const Ref<DisplayZoneItemModel> zone = displayZoneItemModel;
    // A zone without a ground counts as missing too. The stage is already skipped when null is
    // returned, so a caller just returns.
    if (!zone || !zone->Ground()) {
        SkipStage(Format("there is no enclosure {0}", displayZoneItemID));
        return nullptr;
    }
    return zone;
}

// Sets the ground's input lock and the zone's lesson hold together. The call with true when a step
// starts needs its call with false when it ends; a zone that has gone is passed over.
void DisplayZoneTutorialBinder::LockZone(bool locked) const {
    if (const Ref<DisplayZoneItemModel> zone = displayZoneItemModel) {
        if (const Ref<DisplayZoneGround> ground = zone->Ground()) {
            ground->lockInput = locked;
        }
        zone->SetHeldForLesson(locked);
    }
}

void DisplayZoneTutorialBinder::SetMask(bool shown) const {
    if (!meshGenerator) {
        return;
    }
    if (shown) {
        // The open cells are applied before the mask is switched on. They come from data.point,
        // which Prepare fills, so a mask shown without Prepare would lack them.
        meshGenerator->ApplyConfig(data, true);
    }
    meshGenerator->SetEnableMask(shown);
}

Routine DisplayZoneTutorialBinder::Focus() {
    TakeMapInput();
    co_await QuietWait();
    co_await FocusCamera(PositionOr(focusTarget, Node()));
    // Without an icon there is no box to close, so its callback is called directly. Both ways meet
    // in OnHintResult, which is the one place that starts the input.
    if (tutorialIcon.empty()) {
        OnHintResult(MessageBoxResult::None);
        co_return;
    }
    MessageBoxManager::Instance()->Open("TutorialHintMessageBox", {.titleText = Localized(TranslationID::TiShi),
                                                                   .messageText = HintText(),
                                                                   .iconName = tutorialIcon,
                                                                   .resultCallback = {this, &Self::OnHintResult}});
}

// The result is not looked at: whatever the box reports, the step goes on. The guide number and
// the input routine come from the derived class, "129" for placing an animal and "122" for
// mending.
void DisplayZoneTutorialBinder::OnHintResult(MessageBoxResult) {
    SetMask(true);
    StartInput();
    OstrelAnalyticsManager::Instance()->SendGuide(MaskGuide());
}

// Placing an animal

void DisplayAnimalTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    if (!FindZone()) {
        return;
    }
    // The player may have moved or merged the animal since the step was set up.
    const Ref<AnimalTileMapItemModel> animal =
        Cast<AnimalTileMapItemModel>(BagManager::Instance().GetTileMapItemModel(animalPos).GetObject());
    // Display() is what WaitForDisplay waits for, so an animal that is already displayed would
    // leave the player nothing to do; the stage is skipped instead.
    if (!animal || !animal->OstrelTileMapEntity() || animal->Display()) {
        return SkipStage(Format("there is no animal on {0}", animalPos));
    }
    animalTileMapItemModel = animal;
    // Cleared first, so that colliders from an earlier trigger cannot take part in the hit test of
    // OnBeginDrag.
    collider2Ds.Clear();
    for (const Ref<Collider>& collider : animal->OstrelTileMapEntity()->Root()->FindAllInChildren<Collider>()) {
        collider2Ds.Add(collider);
    }
    // Menu and zone are taken only after the checks have passed, so the early returns above leave
    // nothing to give back.
    TakeMenuInput();
    LockZone(true);
    StartRoutine(Focus());
}

std::string DisplayAnimalTutorialBinder::HintText() const {
    return Localized(TranslationID::Tutorial_PutintoAnimal);
}

void DisplayAnimalTutorialBinder::StartInput() {
    StartRoutine(WaitForDisplay());
}

Routine DisplayAnimalTutorialBinder::WaitForDisplay() {
    ShowIndicator(PositionOr(focusTarget, Node()) + offset);
    validInput = false;
    // Starting at true makes the first pass count as a change. With the animal at rest, dragging
    // is false against true, so hand and hint appear; on the next frame false meets false and
    // nothing is set again.
    bool wasDragging = true;
    while (true) {
        const Ref<AnimalTileMapItemModel> animal = animalTileMapItemModel;
        // An animal that has gone ends the wait as well, which also keeps the BeDrag call below
        // from a null reference.
        validInput = !animal || animal->Display();
        if (validInput) {
            break;
        }
        // The hand and the hint line, which a drag puts out, show whenever the animal is not in the hand.
        const bool dragging = animal->BeDrag();
        if (dragging != wasDragging) {
            ShowHand(!dragging);
            if (!dragging) {
                SetMergeHint(Localized(TranslationID::Hint_draganimaltoexhibitiom));
            }
        }
        wasDragging = dragging;
        co_await NextFrame();
    }
    Finish();
}

void DisplayAnimalTutorialBinder::ShowHand(bool shown) const {
    if (!moveAnimator) {
        return;
    }
    const Ref<AnimalTileMapItemModel> animal = animalTileMapItemModel;
    // The hand needs a living entity to start from, so a missing one switches it off just as a
    // call with false does.
    if (!shown || !animal || !animal->OstrelTileMapEntity()) {
        return moveAnimator->SetEnable(false, nullptr, nullptr, nullptr);
    }
    const Ref<SceneObject> from = animal->OstrelTileMapEntity()->Root();
    moveAnimator->SetEnable(true, from, displayTarget, from.Get());
}

// Gives back everything the step took before Complete runs, so the callback finds this step's
// holds on menu, map and zone already released.
void DisplayAnimalTutorialBinder::Finish() {
    GiveBackMenuInput();
    LockZone(false);
    SetMask(false);
    ShowHand(false);
    HideIndicator();
    GiveBackMapInput();
    collider2Ds.Clear();
    // Makes OnDrag and OnEndDrag ignore whatever still arrives from a drag under way.
    acceptDrag = false;
    Complete();
    OstrelAnalyticsManager::Instance()->SendGuide("130");
}

Ref<OstrelTileMapEntity> DisplayAnimalTutorialBinder::GuidedEntity(PointerEvent& event) const {
    const Ref<AnimalTileMapItemModel> animal = animalTileMapItemModel;
    if (!animal || !animal->OstrelTileMapEntity() || collider2Ds.IsEmpty() || !collider2Ds[0]) {
        return nullptr;
    }
    // The entity's drag handlers are called from here, so the event is made to name the animal's
    // first collider as the pressed object.
    event.pressedObject = &collider2Ds[0]->Node();
    return animal->OstrelTileMapEntity();
}

void DisplayAnimalTutorialBinder::OnBeginDrag(PointerEvent& event) {
    // A second finger, a missing camera or a reached goal drops the drag without a hint.
    if (Input::Instance().TouchCount() > 1 || !mainCamera || validInput) {
        return;
    }
    // Where the drag began: a quick one is reported only once the pointer is well on its way.
    const Vector2 world = mainCamera->ScreenToWorld(event.pressPosition).XY();
    acceptDrag = collider2Ds.Any([&](const Weak<Collider>& collider) { return collider && collider->Contains(world); });
    const Ref<OstrelTileMapEntity> entity = acceptDrag ? GuidedEntity(event) : nullptr;
    // A hit is not enough: with the first collider gone, another may be hit while GuidedEntity
    // still returns null. acceptDrag must go back to false then, or OnEndDrag would treat the drag
    // as accepted.
    if (!entity) {
        acceptDrag = false;
        return SayNotNow(Localized(TranslationID::Hint_LessonDragThere));
    }
    ShowHand(false);
    // Set before the entity hears of the drag, so the flag holds for the whole of it; OnEndDrag
    // clears it. A non-null entity implies that the animal is there, hence no check.
    Ref<AnimalTileMapItemModel>(animalTileMapItemModel)->tutorialDisplay = true;
    entity->OnBeginDrag(event);
}

void DisplayAnimalTutorialBinder::OnDrag(PointerEvent& event) {
    // A second finger only pauses the movement. acceptDrag stays true, so the drag goes on once
    // one finger is left.
    if (Input::Instance().TouchCount() > 1 || !acceptDrag) {
        return;
    }
    if (const Ref<OstrelTileMapEntity> entity = GuidedEntity(event)) {
        entity->OnDrag(event);
    }
}

void DisplayAnimalTutorialBinder::OnEndDrag(PointerEvent& event) {
    if (!acceptDrag) {
        return;
    }
    acceptDrag = false;
    const Ref<OstrelTileMapEntity> entity = GuidedEntity(event);
    // A good drop says nothing here and does not end the step; WaitForDisplay sees Display() turn
    // true and finishes. Any other result asks for another try.
    if (entity && entity->OnTutorialDrag(&event) != TileMapEntityInteractionResult::Display) {
        SayNotNow(Localized(TranslationID::Hint_LessonDropWhereShown));
    }
    // Outside the check above, so that the flag is cleared after a failed drop or a lost entity
    // too.
    if (const Ref<AnimalTileMapItemModel> animal = animalTileMapItemModel) {
        animal->tutorialDisplay = false;
    }
}

void DisplayAnimalTutorialBinder::OnPointerClick(PointerEvent& event) {
    // A click that belongs to a drag is not a tap and is left to the drag handlers.
    if (!event.dragging && !validInput) {
        SayNotNow(Localized(TranslationID::Hint_LessonDragThere));
    }
}

// Mending an enclosure

void FixDisplayZoneTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    if (!FindZone()) {
        return;
    }
    TakeMenuInput();
    LockZone(true);
    StartRoutine(Focus());
}

std::string FixDisplayZoneTutorialBinder::HintText() const {
    return Localized(TranslationID::Tutorial_FixExhibition);
}

void FixDisplayZoneTutorialBinder::StartInput() {
    StartRoutine(WaitForRepair());
}

Routine FixDisplayZoneTutorialBinder::WaitForRepair() {
    const Ref<DisplayZoneItemModel> zone = displayZoneItemModel;
    // PropertyChanged tells only of later changes, so the hint for the present state is set by
    // hand.
    RefreshHint();
    if (zone) {
        zone->PropertyChanged.Add(this, &Self::OnZoneChanged);
    }
    ShowIndicator(PositionOr(focusTarget, Node()) + offset);
    validInput = false;
    // The info bubble's own button can end the work as well; a block more is the end of the step all the same.
    const int startLevel = zone ? zone->ExpandLevel() : 0;
    // Two things end the wait: the level rising, as from 2 to 3 with a startLevel of 2, or
    // OnPointerClick setting validInput. The loop tests the flag straight after the frame's wait,
    // so a true set by a tap is not overwritten by the level check.
    while (!validInput && displayZoneItemModel) {
        validInput = Ref<DisplayZoneItemModel>(displayZoneItemModel)->ExpandLevel() > startLevel;
        co_await NextFrame();
    }
    validInput = true;
    TileMapGridRoot::Instance()->lockFocus = false;
    HideMergeHint();
    SetMask(false);
    HideIndicator();
    GiveBackMapInput();
    GiveBackMenuInput();
    LockZone(false);
    // Pairs with the Add above. Left in place, the handler would bring a hint line back at the
    // zone's next change after the step.
    if (zone) {
        zone->PropertyChanged.Remove(this, &Self::OnZoneChanged);
    }
    Complete();
}

// The property's name is ignored on purpose of the hint: it depends on the state, the open bubble
// and whether a speed-up is free, so each change recomputes it.
void FixDisplayZoneTutorialBinder::OnZoneChanged(Object&, PropertyName) {
    RefreshHint();
}

void FixDisplayZoneTutorialBinder::RefreshHint() {
    const Ref<DisplayZoneItemModel> zone = displayZoneItemModel;
    // Once the enclosure's bubble is open, the hint names its button rather than the enclosure.
    const bool bubbleOpen = zone && zone->ShowInfo();
    // A missing zone is read as ExpandMax, which has no case of its own and so hides the line.
    switch (zone ? zone->CurDisplayZoneState() : ZoneState::ExpandMax) {
    case ZoneState::NeedFix:
        return SetMergeHint(bubbleOpen ? Localized("Hint_TapRepair")
                                       : Localized(TranslationID::Hint_rebuildexhibitiom));
    case ZoneState::FixDone:
        return SetMergeHint(Localized(TranslationID::Hint_Clicktogetrebuildgift));
    case ZoneState::Normal:
        return SetMergeHint(bubbleOpen ? Localized("Hint_TapExpand")
                                       : Localized(TranslationID::Hint_extensionexhibitiom));
    case ZoneState::Fixing:
    case ZoneState::Expanding:
        return SetMergeHint(KeeperAtWork(*zone));
    default:
        return HideMergeHint();
    }
}

// The lesson never leads to spending a gem: a speed-up that costs one is left to the keeper's own time.
std::string FixDisplayZoneTutorialBinder::KeeperAtWork(const DisplayZoneItemModel& zone) {
    return Localized(zone.AccelerateFree() ? "Hint_KeeperAtWorkFree" : "Hint_KeeperAtWork");
}

void FixDisplayZoneTutorialBinder::OnPointerClick(PointerEvent& event) {
    const Ref<DisplayZoneItemModel> zone = displayZoneItemModel;
    if (validInput || !zone) {
        return;
    }
    const Ref<DisplayZoneGround> ground = zone->Ground();
    const ZoneState state = zone->CurDisplayZoneState();
    const bool working = state == ZoneState::Fixing || state == ZoneState::Expanding;
    const bool onTarget = TapsTarget(event, ground ? &ground->Node() : nullptr, "ZoneInfo");
    // Work in progress is answered before the general off-target hint. In Fixing with a speed-up
    // that is not free, even a tap on the zone ends here with the "Hint_KeeperAtWork" line, and no
    // command is sent.
    if (working && (!onTarget || !zone->AccelerateFree())) {
        return SayNotNow(KeeperAtWork(*zone));
    }
    if (!onTarget) {
        return SayNotNow(Localized(TranslationID::Hint_LessonFirst));
    }
    switch (state) {
    // Mending takes two taps: the first opens the bubble and sends "123", the second finds it
    // open, sends "124" and gives the command.
    case ZoneState::NeedFix:
        if (zone->ShowInfo()) {
            OstrelAnalyticsManager::Instance()->SendGuide("124");
            zone->FixedCommand();
        } else {
            zone->SetShowInfo(true);
            OstrelAnalyticsManager::Instance()->SendGuide("123");
        }
        break;
    case ZoneState::Normal:
        if (zone->ShowInfo()) {
            zone->FixedCommand();
        } else {
            zone->SetShowInfo(true);
        }
        break;
    // Reached only with a free speed-up, as the check above has returned for the others.
    case ZoneState::Fixing:
    case ZoneState::Expanding:
        zone->AccelerateCommand();
        break;
    case ZoneState::FixDone:
        // Ends the loop in WaitForRepair at its next test. Menu and zone are released here
        // already, ahead of EndFixCommand, and that routine releases them again, so both calls
        // must bear repeating.
        validInput = true;
        GiveBackMenuInput();
        LockZone(false);
        if (inputCollider) {
            event.pressedObject = &inputCollider->Node();
        }
        zone->EndFixCommand();
        OstrelAnalyticsManager::Instance()->SendGuide("125");
        break;
    default:
        break;
    }
}

// Filling the nutrition room

void NutritionRoomTutorialBinder::Prepare() {
    // The first room with the item ID is taken. With no match the reference stays empty, and
    // OnTriggerTutorial searches once more.
    for (const Ref<NutritionRoomTileMapItemModel>& room : *BagManager::Instance().NutritionRoomTileMapItemModels()) {
        if (room->ItemID() == nutritionRoomItemID) {
            nutritionRoomTileMapItemModel = room;
            return;
        }
    }
}

void NutritionRoomTutorialBinder::OnTriggerTutorial(Action completed) {
    OnCompleted = std::move(completed);
    if (!nutritionRoomTileMapItemModel) {
        Prepare();
    }
    const Ref<NutritionRoomTileMapItemModel> room = nutritionRoomTileMapItemModel;
    if (!room || !room->OstrelTileMapEntity()) {
        return SkipStage(Format("there is no nutrition room {0}", nutritionRoomItemID));
    }
    TakeMenuInput();
    // Pairs with ReleaseLessonHold at the end of WaitForNutrition.
    room->HoldForLesson(stage);
    StartRoutine(Focus());
}

Routine NutritionRoomTutorialBinder::Focus() {
    TakeMapInput();
    co_await QuietWait();
    // Room and entity are looked up again because either may go during the quiet wait. The camera
    // then stays put, but WaitForNutrition still starts, since it is what gives the input back.
    if (const Ref<NutritionRoomTileMapItemModel> room = nutritionRoomTileMapItemModel;
        room && room->OstrelTileMapEntity()) {
        co_await FocusCamera(room->OstrelTileMapEntity()->Root()->Position() + focusOffest);
    }
    StartRoutine(WaitForNutrition());
}

bool NutritionRoomTutorialBinder::Waiting() const {
    const Ref<NutritionRoomTileMapItemModel> room = nutritionRoomTileMapItemModel;
    return room && room->CurNutritionRoomState() == RoomState::WaitNutrition;
}

Routine NutritionRoomTutorialBinder::WaitForNutrition() {
    const Ref<NutritionRoomTileMapItemModel> room = nutritionRoomTileMapItemModel;
    if (room) {
        room->PropertyChanged.Add(this, &Self::OnRoomChanged);
        if (room->OstrelTileMapEntity()) {
            ShowIndicator(room->OstrelTileMapEntity()->Root()->Position() + offset);
        }
    }
    if (!toastHint.empty()) {
        SetMergeHint(Localized(toastHint));
    }
    // A room that is already Normal, or missing, ends the step at once: OnRoomChanged hears only
    // of changes, so without this test the wait could go on with nothing left to report.
    validInput = !room || room->CurNutritionRoomState() == RoomState::Normal;
    while (!validInput && nutritionRoomTileMapItemModel) {
        co_await NextFrame();
    }
    validInput = true;
    GiveBackMenuInput();
    if (room) {
        room->ReleaseLessonHold();
        room->SetPutInNutritionArrow(false);
        room->PropertyChanged.Remove(this, &Self::OnRoomChanged);
    }
    HideMergeHint();
    HideIndicator();
    GiveBackMapInput();
    Complete();
}

void NutritionRoomTutorialBinder::OnRoomChanged(Object&, PropertyName name) {
    // Arrow and goal depend on the state alone, so other changes are dropped.
    if (name != "CurNutritionRoomState") {
        return;
    }
    const Ref<NutritionRoomTileMapItemModel> room = nutritionRoomTileMapItemModel;
    if (!room) {
        return;
    }
    room->SetPutInNutritionArrow(Waiting());
    if (room->CurNutritionRoomState() == RoomState::Normal) {
        validInput = true;
    }
}

void NutritionRoomTutorialBinder::OnPointerClick(PointerEvent& event) {
    const Ref<NutritionRoomTileMapItemModel> room = nutritionRoomTileMapItemModel;
    if (validInput || !room) {
        return;
    }
    const Ref<OstrelTileMapEntity> entity = room->OstrelTileMapEntity();
    if (!TapsTarget(event, entity ? entity->Root().Get() : nullptr, "NutritionRoomInfo")) {
        return SayNotNow(Localized(TranslationID::Hint_LessonFirst));
    }
    // The first tap opens the info and sets the arrow itself, as the room may have begun to wait
    // earlier. A later tap fetches the nutrition, but only while the room waits; in other states
    // it does nothing.
    if (!room->ShowInfo()) {
        room->SetShowInfo(true);
        room->SetPutInNutritionArrow(Waiting());
    } else if (Waiting()) {
        room->FindNutritionCommand();
    }
}

} // namespace ostrel
