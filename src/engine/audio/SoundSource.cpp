/*
 * Keeps the playing state and position of a sound by the real-time clock, and makes a device voice
 * follow them when there is one. Changes to state and settings go through `Change`:
 * `CatchUpWithClock` settles the position under the old values, then `Refresh` adjusts, starts or
 * stops the voice. The clock alone decides when a sound is over, so a source without a voice
 * behaves the same.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(SoundSource) {
    OSTREL_FIELDS(sound, volume, pitch, loop, mute, ignoresPause, playOnEnable, fullDistance, silentDistance);
    OSTREL_READ_WRITE(Volume, Pitch, Mute);
    OSTREL_READ_ONLY(IsPlaying);
}

// Stops first, while `sound` is still the one whose length the position is measured against.
void SoundSource::SetSound(Ref<Sound> value) {
    Stop();
    sound = std::move(value);
}

void SoundSource::Play() {
    // Not `IsRunning`: a parent may play it while both are being switched on.
    if (!sound || !Enabled() || !Node().IsActiveInHierarchy()) {
        return;
    }
    // Rewinds and clears `sounding`, so that the change below starts the voice anew. A paused
    // source skips this and keeps its position.
    if (state == State::Playing) {
        Stop();
    }
    Mixer& mixer = Mixer::Instance();
    if (!mixer.sources.Contains(this)) {
        mixer.sources.Add(this);
    }
    // A source that got no voice earlier asks again at each `Play`.
    if (mixer.device && !voice) {
        voice = mixer.device->TakeVoice();
    }
    Change(state, State::Playing);
}

void SoundSource::Pause() {
    if (IsPlaying()) {
        Change(state, State::Paused);
    }
}

void SoundSource::Resume() {
    if (state == State::Paused) {
        Change(state, State::Playing);
    }
}

void SoundSource::Stop() {
    Change(state, State::Stopped);
    position = 0;
}

bool SoundSource::IsPlaying() const {
    return state == State::Playing && Position() < sound->Length();
}

float SoundSource::Time() const {
    return state == State::Playing && !IsPlaying() ? 0 : static_cast<float>(Position());
}

void SoundSource::SetTime(float seconds) {
    CatchUpWithClock();
    position = Clamp(seconds, 0.0f, sound ? sound->Length() : 0);
    // Makes `Refresh` see a fresh start, so a playing voice is restarted at the new position.
    sounding = false;
    Refresh();
}

void SoundSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void SoundSource::OnDisable() {
    Stop();
    Mixer& mixer = Mixer::Instance();
    mixer.sources.Remove(this);
    if (voice) {
        mixer.device->Release(std::exchange(voice, 0));
    }
}

// The argument is not needed: `Refresh` asks `App().IsPaused()`, which is set before the notice
// goes out.
void SoundSource::OnPause(bool) {
    Refresh();
}

double SoundSource::Position() const {
    if (!sounding) {
        return position;
    }
    // From position 1.5 at time 10, with pitch 2, time 12 gives 5.5; a looping sound of 4 seconds
    // is then at 1.5. A new pitch would rescale the time already played if `since` were not moved
    // up first.
    const double reached = position + (App().Time().Real() - since) * pitch;
    return loop && sound->Length() > 0 ? std::fmod(reached, sound->Length()) : reached;
}

void SoundSource::CatchUpWithClock() {
    if (state == State::Playing && !IsPlaying()) {
        // The device runs a little behind the clock, so the voice is left to end by itself.
        state = State::Stopped;
        sounding = false;
        position = 0;
    }
    position = Position();
    since = App().Time().Real();
}

void SoundSource::Refresh() {
    CatchUpWithClock();
    const Mixer& mixer = Mixer::Instance();
    const bool isHeld = App().IsPaused() || (mixer.IsPaused() && !ignoresPause);
    const bool wasSounding = std::exchange(sounding, state == State::Playing && !isHeld);
    if (!voice) {
        return;
    }
    // Comes after `sounding` is updated, which `VoiceSettings` reads, and before `Start`, which
    // loops as last adjusted.
    mixer.device->Adjust(voice, VoiceSettings());
    if (sounding && !wasSounding) {
        mixer.device->Start(voice, sound, static_cast<float>(position));
    } else if (wasSounding && !sounding) {
        mixer.device->Stop(voice);
    }
}

SoundDevice::Settings SoundSource::VoiceSettings() const {
    // Without `sounding`, turning on `loop` after the end would make a voice still playing its
    // last moments repeat.
    SoundDevice::Settings settings{mute ? 0 : volume, pitch, 0, loop && sounding};
    if (IsPositional()) {
        const Weak<SoundListener>& listener = Mixer::Instance().listener;
        const Vector2 offset = (Node().Position() - (listener ? listener->Node().Position() : Vector3())).XY();
        const float distance = Length(offset);
        // With distances 2 and 10, a source 4 away has its gain multiplied by 0.75. Without a
        // listener, distance is measured from the origin.
        settings.gain *= distance < silentDistance ? 1 - InverseLerp(fullDistance, silentDistance, distance) : 0;
        settings.pan = Clamp(offset.x / silentDistance, -1.0f, 1.0f);
    }
    return settings;
}

} // namespace ostrel
