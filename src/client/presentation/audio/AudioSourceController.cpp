/*
 * Runs one routine for each enabling, which waits, plays the object's sound source and, while
 * looping, plays it again at a fixed interval.
 */
#include "client/presentation/audio/AudioSourceController.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(AudioSourceController) {
    OSTREL_FIELDS(loopTime, delayTime, loop);
}

Routine AudioSourceController::PlayOnSchedule() {
    const Weak<SoundSource> source = Node().Find<SoundSource>();
    co_await Seconds(delayTime);
    source->Play();
    while (loop) {
        // Counted from one start to the next, not from the sound's end: with 5, a sound of 2
        // seconds leaves 3 of silence.
        co_await Seconds(loopTime);
        source->Play();
    }
}

void AudioSourceController::StopPlaying() {
    schedule.Stop();
    Node().Find<SoundSource>()->Stop();
}

void AudioSourceController::MuteMode() {
    const Ref<SoundSource> source = Node().Find<SoundSource>();
    source->SetMute(!source->Mute());
}

} // namespace ostrel
