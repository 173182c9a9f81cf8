#pragma once

namespace ostrel {

/// An effect that can be commanded without knowing what it is: a pulse, particles, a clip, a sound.
class IOstrelPlayable {
public:
    virtual ~IOstrelPlayable() = default;

    virtual void Play() = 0;
    virtual void Stop() {}
    virtual void Resume() {}
    virtual void Pause() {}
};

} // namespace ostrel
