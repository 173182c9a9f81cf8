#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// Plays one sound at a time. Its state and position follow the real-time clock, with a sound device or without.
/// It stops when it is disabled, and is held while the application is paused.
class SoundSource final : public Component {
    OSTREL_OBJECT(SoundSource, Component)
public:
    const Ref<Sound>& GetSound() const { return sound; }
    /// Stops what was playing.
    void SetSound(Ref<Sound> value);

    /// From the start, also when it is playing. After `Pause` or `SetTime` it goes on from there instead.
    void Play();
    void Pause();
    /// Only a paused source resumes.
    void Resume();
    /// Also rewinds.
    void Stop();
    /// True also while muted or held by the global pause, but not after `Pause`.
    bool IsPlaying() const;

    /// Seconds into the sound.
    float Time() const;
    void SetTime(float seconds);

    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value) { Change(volume, Clamp01(value)); }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { Change(pitch, std::max(value, 0.0f)); }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { Change(loop, value); }
    bool Mute() const { return mute; }
    void SetMute(bool value) { Change(mute, value); }
    bool IgnoresPause() const { return ignoresPause; }
    void SetIgnoresPause(bool value) { Change(ignoresPause, value); }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    bool IsPositional() const { return silentDistance > 0; }

private:
    friend class Mixer;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    template <class T>
    void Change(T& setting, T value) {
        CatchUpWithClock();
        setting = value;
        Refresh();
    }
    /// Where the sound has got to; beyond its length once it is over.
    double Position() const;
    void CatchUpWithClock();
    /// Makes the voice agree with the state and the settings.
    void Refresh();
    SoundDevice::Settings VoiceSettings() const;

    Ref<Sound> sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool ignoresPause = false;
    bool playOnEnable = false;
    /// The sound fades from the first of these distances to the second. With 0 it is heard alike everywhere.
    float fullDistance = 0;
    float silentDistance = 0;

    State state = State::Stopped;
    /// Whether the position is moving on from `position`, where it stood at the real time `since`.
    bool sounding = false;
    double position = 0;
    double since = 0;
    SoundDevice::Voice voice = 0;
};

} // namespace ostrel
