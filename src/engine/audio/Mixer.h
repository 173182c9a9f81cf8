#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/Application.h"
#include "engine/scene/Component.h"

namespace ostrel {

class SoundSource;

/// Where sounds are heard from; it belongs on the map's camera. Without one that is the world's origin.
class SoundListener final : public Component {
    OSTREL_OBJECT(SoundListener, Component)
private:
    void OnEnable() override;
};

/// All of the game's sound. It is silent until an output is opened, before anything plays; the sources keep their
/// state and time all the same.
class Mixer final : public Object, public Service<Mixer> {
public:
    Mixer();

    /// Without a sound device it says so in the log and stays silent.
    void OpenSpeakers();
    /// Mixes into memory, for `ReadMix`.
    void OpenLoopback();
    /// The next stretch of the loopback mix, left and right in turn.
    std::vector<float> ReadMix(float seconds);

    /// The global pause. It holds every source that does not ignore it.
    bool IsPaused() const { return paused; }
    void SetPaused(bool value);

private:
    friend class SoundListener;
    friend class SoundSource;

    /// Each frame: sources that are heard from a place follow it, and long sounds are read on.
    void FollowPositions();

    std::unique_ptr<SoundDevice> device;
    Weak<SoundListener> listener;
    /// The running sources that have been played.
    List<Weak<SoundSource>> sources;
    bool paused = false;
};

} // namespace ostrel
