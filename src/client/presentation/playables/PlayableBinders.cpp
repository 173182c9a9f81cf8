/*
 * Connects model properties to objects in the scene. Setting a trigger subscribes `OnAction`,
 * which passes each action to whatever `Playables` returns; a subclass changes the targets by
 * overriding that method. `TransformAlignBinder` instead turns a bound number into a position.
 */
#include "client/presentation/playables/PlayableBinders.h"

#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(OstrelPlayableBinder) {
    OSTREL_FIELDS(path);
    OSTREL_WRITE_ONLY(TriggerValue);
}

void OstrelPlayableBinder::SetTriggerValue(Ref<PlayableTrigger> value) {
    // The old trigger is left before the new one is joined, so the binder listens to one at most.
    // Setting the same trigger again does not double its actions.
    if (triggerValue) {
        triggerValue->Remove(this, &OstrelPlayableBinder::OnAction);
    }
    triggerValue = std::move(value);
    if (triggerValue) {
        triggerValue->Add(this, &OstrelPlayableBinder::OnAction);
    }
}

void OstrelPlayableBinder::OnDestroy() {
    Binder::OnDestroy();
    // Setting null unsubscribes, as a trigger that outlives this binder would otherwise still call
    // it.
    SetTriggerValue(nullptr);
}

List<Ref<IOstrelPlayable>> OstrelPlayableBinder::Playables() const {
    return Node().FindAllInChildren<IOstrelPlayable>(Inactive::Include);
}

void OstrelPlayableBinder::OnAction(PlayableAction action) {
    // The playables are looked up for every action, so children added since the last one are
    // reached too.
    for (const Ref<IOstrelPlayable>& playable : Playables()) {
        switch (action) {
        case PlayableAction::Play:
            playable->Play();
            break;
        case PlayableAction::Stop:
            playable->Stop();
            break;
        case PlayableAction::Pause:
            playable->Pause();
            break;
        case PlayableAction::Resume:
            playable->Resume();
            break;
        case PlayableAction::Callback:
        case PlayableAction::MapEffectPlay:
            break;
        }
    }
}

OSTREL_REFLECT(CustomOstrelPlayableBinder) {
    OSTREL_FIELDS(ostrelPlayables);
}

List<Ref<IOstrelPlayable>> CustomOstrelPlayableBinder::Playables() const {
    List<Ref<IOstrelPlayable>> playables;
    for (const Weak<SceneObject>& holder : ostrelPlayables) {
        playables.Add(holder->Find<IOstrelPlayable>());
    }
    return playables;
}

OSTREL_REFLECT(TransformAlignBinder) {
    OSTREL_FIELDS(path, start, end);
    OSTREL_READ_WRITE(FillAmount);
}

void TransformAlignBinder::SetFillAmount(float value) {
    fillAmount = value;
    // A value of 0.25 between x = 0 and x = 8 gives x = 2. The position is computed only here, so
    // later moves of either end show at the next set.
    Node().SetPosition(Lerp(start->Position(), end->Position(), value));
}

} // namespace ostrel
