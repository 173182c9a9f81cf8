/*
 * Forwards a playable's sound name to the scene's audio manager, so playing it does nothing in a
 * scene without one.
 */
#include "client/presentation/audio/AudioPlayables.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(AudioPlayable) {
    OSTREL_FIELDS(audioName);
}

OSTREL_REFLECT(MessageBoxOpenAudioPlayable) {}
OSTREL_REFLECT(MessageBoxCloseAudioPlayable) {}

void AudioPlayable::Play() {
    GameAudioManager::Play(audioName);
}

} // namespace ostrel
