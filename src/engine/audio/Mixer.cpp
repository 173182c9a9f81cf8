/*
 * Connects the sound sources to one output device. In the animation phase of a frame it feeds the
 * device's streams and refreshes the playing sources that have a position, while a change of pause
 * refreshes all of them. The listener is the one that was enabled last.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(SoundListener) {}

void SoundListener::OnEnable() {
    Mixer::Instance().listener = this;
}

Mixer::Mixer() {
    App().Phase(FramePhase::Animation).Add(this, &Mixer::FollowPositions);
}

void Mixer::OpenSpeakers() {
    device = SoundDevice::OpenSpeakers();
    if (!device) {
        Log::Info("There is no sound device, so the game is silent");
    }
}

void Mixer::OpenLoopback() {
    device = SoundDevice::OpenLoopback();
}

std::vector<float> Mixer::ReadMix(float seconds) {
    if (!device) {
        throw InvalidOperationError("The loopback is not open");
    }
    return device->Render(RoundToInt(seconds * SoundDevice::LoopbackRate));
}

void Mixer::SetPaused(bool value) {
    paused = value;
    // Sources that are gone have to leave the list first, because the loop below uses each one
    // unchecked.
    sources.RemoveWhere([](const Weak<SoundSource>& source) { return !source; });
    for (const Weak<SoundSource>& source : sources) {
        source->Refresh();
    }
}

void Mixer::FollowPositions() {
    if (device) {
        device->FeedStreams();
    }
    for (const Weak<SoundSource>& source : sources) {
        if (device && source && source->IsPositional() && source->IsPlaying()) {
            source->Refresh();
        }
    }
}

} // namespace ostrel
