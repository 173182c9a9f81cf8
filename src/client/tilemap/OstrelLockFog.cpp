#include "client/tilemap/OstrelLockFog.h"

#include "client/panels/missions/MainMissionLeadManager.h"
#include "client/panels/missions/MissionItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/playables/IOstrelPlayable.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/MapTutorialBinders.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/LockFogItemModel.h"
#include "client/world/TileMapItemViewModel.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "framework/utility/ObjectPool.h"
#include "gamedata/Config.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

/// How long nothing else must have been going on before the camera is taken.
constexpr float quietSeconds = 0.2f;
constexpr float cameraMoveSeconds = 0.3f;
constexpr float pauseBeforeHand = 0.1f;

bool IsQuiet() {
    return !MessageBoxManager::IsAnyOpen() && !TileMapGridRoot::Instance()->lockFocus &&
           TutorialManager::Instance()->IsTutorialIdle();
}

bool MayPan() {
    return !Input::Instance().IsPinching() && !TileMapGridRoot::Instance()->lockFocus;
}

} // namespace

OSTREL_REFLECT(OstrelLockFog) {
    OSTREL_FIELDS(uiRoot, cameraSize, focusDuration, indicator, offset, autoStop, hintDuration, lightPlayable,
                  unlockingFocus, unlockedFocus, clickPlayable, clearEffect);
}

void OstrelLockFog::Initialize(LockFogItemModel* model) {
    itemModel = model;
    alreadyDestory = false;
}

void OstrelLockFog::OnDestroy() {
    alreadyDestory = true;
    EndHint();
}

void OstrelLockFog::Disperse() const {
    for (const Vec2PosInt cell : itemModel->Blocks()) {
        clearEffect->Instantiate(TileMapGridRoot::Instance()->EntityCellCenter(cell));
    }
}

void OstrelLockFog::OnBeginDrag(PointerEvent& event) {
    if (MayPan()) {
        TileMapGridRoot::Instance()->OnBeginDrag(event);
        TileMapGridRoot::Instance()->SetDragEntity(this);
    }
}

void OstrelLockFog::OnDrag(PointerEvent& event) {
    if (MayPan()) {
        TileMapGridRoot::Instance()->OnDrag(event);
        onDrag = true;
    }
}

void OstrelLockFog::OnEndDrag(PointerEvent& event) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    if (!grid->lockFocus) {
        grid->OnEndDrag(event);
    }
    if (grid->DragEntity() == this) {
        grid->SetDragEntity(nullptr);
    }
    onDrag = false;
}

void OstrelLockFog::OnPointerClick(PointerEvent&) {
    if (lockInput || onDrag || !itemModel) {
        return;
    }
    const bool infoWasShown = itemModel->ShowInfo();
    TileMapItemViewModel::AnyClick();
    if (clickPlayable) {
        clickPlayable->Play();
    }
    itemModel->UnlockFlogMap(infoWasShown);
    validInput = true;
}

void OstrelLockFog::FogFocus(bool unlocked) {
    if (unlocked ? unlockedFocus : unlockingFocus) {
        StartRoutine(Focus());
    }
}

Routine OstrelLockFog::Focus() {
    // The last test and the lock share a frame, so two areas cannot both take the camera.
    for (float quiet = 0;; quiet += App().Time().Delta()) {
        if (!IsQuiet()) {
            quiet = 0;
        } else if (quiet >= quietSeconds) {
            break;
        }
        co_await NextFrame();
    }
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    grid->lockFocus = true;
    grid->CameraMoveTo(uiRoot->Position(), cameraMoveSeconds);
    grid->CameraSizeTo(cameraSize);
    co_await Seconds(focusDuration + pauseBeforeHand);
    // The hint must be hidden again even when the tap that it asks for destroys this object.
    TimeService::Instance()->StartTask(this, PointAtArea());
}

Routine OstrelLockFog::PointAtArea() {
    ShowHand();
    const std::string hint = ToastController::Instance()->MergeHintText();
    for (float waited = 0; !validInput && !(autoStop && waited >= hintDuration) && !OtherLessonBegun();
         waited += App().Time().Delta()) {
        co_await NextFrame();
    }
    if (!alreadyDestory) {
        EndHint();
    }
    // The hint line is shared: one that a lesson has put up since stays.
    if (const Ref<ToastController> toasts = ToastController::Instance(); toasts && toasts->MergeHintText() == hint) {
        toasts->SetEnableMergeHint(false);
    }
}

// A lesson that begins while the hand is up has cues of its own, and two at once would leave the player to choose.
// A cloud's lesson is the exception: it waits for the tap that the hand asks for, and takes over from it.
bool OstrelLockFog::OtherLessonBegun() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->InTutorial()) {
        return false;
    }
    const Weak<ITutorialBinder>* binder = tutorial->TutorialContainer().Find(tutorial->GetCurrentTutorial()->stepType);
    return !binder || !Cast<FogFocusTutorialBinder>(binder->Get());
}

void OstrelLockFog::ShowHand() {
    validInput = false;
    handHint = MainMissionLeadManager::Instance()->hintPool->GetFreeObject(*indicator);
    handHint->SetPosition(uiRoot->Position() + offset);
    handHint->SetActive(true);

    // A cloud that the level has readied but that still wants permits is shown as the next to come, not to tap.
    const Ref<MissionItemModel> permits = itemModel ? itemModel->HeathyValueMission() : nullptr;
    const bool shortOfPermits = itemModel && !itemModel->CanUnlock() && permits && permits->IsOpen();
    const Ref<ToastController> toasts = ToastController::Instance();
    toasts->SetMergeHintText(shortOfPermits
                                 ? Localized("LockFog_PermitsFirst", Config::XuKeZhengIcon, permits->TargetValue())
                                 : Localized(TranslationID::LockFog_HowToGetHeathy, Config::XuKeZhengIcon));
    toasts->SetEnableMergeHint(true);
    if (lightPlayable) {
        lightPlayable->Play();
    }
}

void OstrelLockFog::EndHint() {
    validInput = true;
    if (const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance()) {
        grid->lockFocus = false;
    }
    if (lightPlayable) {
        lightPlayable->Stop();
    }
    if (itemModel) {
        itemModel->NotifyColor();
    }
    const Ref<SceneObject> hand = std::exchange(handHint, nullptr);
    if (const Ref<MainMissionLeadManager> lead = MainMissionLeadManager::Instance(); lead && hand) {
        lead->hintPool->SetFreeObject(*hand);
    }
}

} // namespace ostrel
