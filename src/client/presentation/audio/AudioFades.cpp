/*
 * Fades sounds with coroutines that set the volume once a frame and then wait for the next. Ramp
 * does the fades of a single source, while XFade moves two sources on one clock.
 */
#include "client/presentation/audio/AudioFades.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Application.h"

namespace ostrel {

namespace {

class FadeClock {
public:
    explicit FadeClock(float duration) : duration(duration) {}

    // With a duration of 0 this is false at once, so the loops below never divide by zero in
    // Share.
    bool IsRunning() const { return Elapsed() < duration; }
    float Share() const { return Elapsed() / duration; }

private:
    float Elapsed() const { return static_cast<float>(App().Time().Real() - start); }

    float duration;
    double start = App().Time().Real();
};

void KeepPlaying(SoundSource& sound) {
    if (!sound.IsPlaying()) {
        sound.Play();
    }
}

// The pause comes first, or the faded sound would be heard jumping back to full volume. It is then
// ready to start again from its beginning.
void Shelve(SoundSource& sound, float full) {
    sound.Pause();
    sound.SetTime(0);
    sound.SetVolume(full);
}

Routine Ramp(AudioFades::Source sound, float goal, float duration, float floor = 0) {
    const float first = sound->Volume();
    for (const FadeClock fade(duration); fade.IsRunning();) {
        // From 0.8 to 0 with a floor of 0.2, the volume reaches 0.2 at three quarters of the time
        // and stays there.
        sound->SetVolume(std::max(Lerp(first, goal, fade.Share()), floor));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the goal, so the end volume is set outright.
    sound->SetVolume(std::max(goal, floor));
}

} // namespace

Routine AudioFades::XIn(float duration, Source sound, float full, Action onEnd) {
    sound->SetVolume(0);
    KeepPlaying(*sound);
    co_await Ramp(sound, full, duration);
    onEnd();
}

Routine AudioFades::XOut(float duration, Source sound, float full, Action onEnd) {
    co_await Ramp(sound, 0, duration);
    Shelve(*sound, full);
    onEnd();
}

Routine AudioFades::XFade(float duration, Source from, Source to, float full, Action onEnd) {
    const float loudest = from->Volume();
    const float toFirst = to->Volume();
    KeepPlaying(*to);
    for (const FadeClock fade(duration); fade.IsRunning();) {
        from->SetVolume(Lerp(loudest, 0.0f, fade.Share()));
        // The incoming sound is held to the volume the other began with: rising from 0 to 1
        // against 0.4, it gets 0.4 half way, not 0.5.
        to->SetVolume(std::min(Lerp(toFirst, full, fade.Share()), loudest));
        co_await NextFrame();
    }
    Shelve(*from, full);
    onEnd();
}

Routine AudioFades::XInOut(float in, float out, float wait, Source sound, float full) {
    co_await XIn(in, sound, full);
    co_await Seconds(wait);
    co_await Ramp(sound, 0, out);
    sound->Stop();
}

Routine AudioFades::XFadeOutIn(float in, float out, float wait, float min, Source sound, float full) {
    co_await Ramp(sound, 0, out, min);
    co_await Seconds(wait);
    sound->SetVolume(min);
    // Starts the sound again if it ran out during the quiet stretch.
    KeepPlaying(*sound);
    co_await Ramp(sound, full, in);
}

} // namespace ostrel
