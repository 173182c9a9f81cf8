/*
 * Subscribes to a button's clicks once, at start, and hands each click to the subclass, which
 * plays a sound or a short vibration.
 */
#include "client/presentation/audio/ButtonFeedback.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/audio/VibrationManager.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

namespace ostrel {

OSTREL_REFLECT(ButtonFeedback) {
    OSTREL_FIELDS(relateButton);
}

void ButtonFeedback::DoInitRelateButton() {
    relateButton = Node().Find<Button>();
}

void ButtonFeedback::OnStart() {
    if (!relateButton) {
        DoInitRelateButton();
    }
    if (relateButton) {
        relateButton->Clicked.Add(this, &ButtonFeedback::OnClick);
    }
}

OSTREL_REFLECT(AudioPlayer) {
    OSTREL_FIELDS(audioName);
}

void AudioPlayer::OnClick() {
    GameAudioManager::Play(audioName);
}

OSTREL_REFLECT(VibrationButton) {}

void VibrationButton::PlayVibration() {
    const Ref<VibrationManager> manager = VibrationManager::Instance();
    // This can be called from outside as well as by a click, so the manager and the button may
    // both be absent here. A button that is not interactable gives no pulse.
    if (manager && relateButton && relateButton->Interactable()) {
        manager->PlayVibration(VibrationType::Selection);
    }
}

} // namespace ostrel
