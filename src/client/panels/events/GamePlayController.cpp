/*
 * Runs queued scene events one receiver after another. Receivers sign up per event,
 * `NotifyPendingSceneEvent` queues events, and `TriggerPendingSceneEvent` starts the run. Each
 * receiver gets a callback that leads back to `PlayNext`, which picks the next receiver or event
 * until none is left and `Finish` gives input and tutorial back.
 */
#include "client/panels/events/GamePlayController.h"

#include "client/presentation/camera/SceneCameraController.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

void AllowInput(bool allowed) {
    ScreenManagerEx::Instance()->SetInputState("GamePlayController", allowed);
}

} // namespace

OSTREL_REFLECT(GamePlayController) {
    OSTREL_READ_ONLY(ItemName, IconName, Description, ItemType, IsNormal, SkinName);
}

void GamePlayController::Release() {
    pendingEventDictionary.Clear();
    scenePendingEvents.Clear();
}

void GamePlayController::RegisterPendingEventReceiver(const PendingEventArgs& pendingEvent,
                                                      Weak<IPendingEventReceiver> eventReceiver) {
    pendingEventDictionary[pendingEvent].Add(std::move(eventReceiver));
}

void GamePlayController::UnregisterPendingEventReceiver(const PendingEventArgs& pendingEvent,
                                                        const Weak<IPendingEventReceiver>& eventReceiver) {
    Receivers* receivers = pendingEventDictionary.Find(pendingEvent);
    // An entry goes with its last receiver, since `TriggerPendingSceneEvent` takes any entry it
    // finds to mean that there is someone to play.
    if (receivers && receivers->Remove(eventReceiver) && receivers->IsEmpty()) {
        pendingEventDictionary.Remove(pendingEvent);
    }
}

void GamePlayController::NotifyPendingSceneEvent(const PendingEventArgs& pendingEvent, bool topMost) {
    // Equality looks at type and ID alone, so an event queued with order 1 is not queued again
    // with order 5.
    if (!ContainsPendingEvent(pendingEvent)) {
        scenePendingEvents.Insert(topMost ? 0 : scenePendingEvents.Count(), pendingEvent);
    }
}

bool GamePlayController::ContainsPendingEvent(ScenePendingEvent eventType) const {
    return scenePendingEvents.Any([&](const PendingEventArgs& queued) { return queued.eventType == eventType; });
}

void GamePlayController::TriggerPendingSceneEvent() {
    // Orders 1, 5 and 3 play as 5, 3, 1. The check below therefore looks at the event with the
    // highest order; later ones without receivers are merely skipped by `PlayNext`.
    scenePendingEvents.Sort([](const PendingEventArgs& a, const PendingEventArgs& b) { return a.order > b.order; });
    if (scenePendingEvents.IsEmpty() || !TryGetReceiver(scenePendingEvents.First())) {
        return scenePendingEvents.Clear();
    }
    OnProcessEvent(true);
    TakeEvent();
    AllowInput(false);
    TutorialManager::Instance()->lockTutorial = true;
    PlayNext(true);
}

void GamePlayController::TakeEvent() {
    currentEvent = scenePendingEvents.TakeFirst();
    // A copy, so that taking receivers from it leaves them registered for the next time the event
    // plays.
    pendingEventReceivers = pendingEventDictionary.Get(*currentEvent);
}

void GamePlayController::PlayNext(bool first) {
    currentReceiver = nullptr;
    // Goes round again when the receiver taken no longer exists or the event taken has none.
    while (!currentReceiver) {
        if (!pendingEventReceivers.IsEmpty()) {
            currentReceiver = pendingEventReceivers.TakeFirst();
        } else if (!scenePendingEvents.IsEmpty()) {
            TakeEvent();
        } else {
            return Finish();
        }
    }
    // A receiver that completes at once re-enters this method before the call returns, so nothing
    // that relies on `currentReceiver` may follow.
    currentReceiver->OnReceiveEvent({this, &Self::OnReceiverDone}, true, first);
}

void GamePlayController::Finish() {
    AllowInput(true);
    if (const Ref<SceneCameraController> camera = SceneCameraController::Instance()) {
        camera->ResumeCameraSize();
    }
    TutorialManager::Instance()->lockTutorial = false;
    currentEvent.reset();
    // Comes last, so that a handler that starts a new run from here does not have its locks
    // undone.
    OnProcessEvent(false);
}

void GamePlayController::CancelCurrentAction() {
    if (currentReceiver) {
        // Cleared before the call, so that a next receiver started from within `CancelEvent` is
        // not wiped out afterwards.
        std::exchange(currentReceiver, nullptr)->CancelEvent();
    }
}

void GamePlayController::RegisterBatcher(Weak<Component> batcher) {
    if (!batchers.Contains(batcher)) {
        batchers.Add(std::move(batcher));
    }
}

void GamePlayController::ExitDetail() {
    // Input is held again before the run goes on; if nothing is left to play, `Finish` allows it.
    AllowInput(false);
    OnReceiverDone();
}

} // namespace ostrel
