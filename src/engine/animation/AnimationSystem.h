#pragma once

#include "engine/core/Application.h"

namespace ostrel {

/// Something that is advanced in the animation stage of each frame, but only for as long as it has work.
class Animated {
public:
    virtual ~Animated() = default;

protected:
    /// Asks for `Animate` calls. It is held until one of them answers false.
    void Wake();

private:
    friend class AnimationSystem;

    virtual bool Animate(float scaledSeconds, float realSeconds) = 0;

    bool awake = false;
};

/// Runs the animation stage.
class AnimationSystem final : public Object, public Service<AnimationSystem> {
public:
    AnimationSystem();

    int AwakeCount() const { return awake.Count(); }

private:
    friend class Animated;

    void Run();
    void Advance(int first, int end, float scaledSeconds, float realSeconds);

    List<Ref<Animated>> awake;
};

} // namespace ostrel
