#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ParticleEmitter.h"

namespace ostrel {

class SceneObject;

/// Emitters and their living particles: what `ParticleRenderer` and `ParticleImage` share. Each command also reaches
/// the effects on the active objects below. Being disabled stops and clears it, and a finished one costs nothing.
class ParticleEffect : public Animated {
public:
    virtual SceneObject& Node() const = 0;

    /// Resumes after `Pause`. Else it starts the emitters anew, unless they are at work and their particles show.
    void Play();
    void Pause();
    /// Lets no more out; the living particles finish their lives.
    void Stop();
    /// Takes the living particles away.
    void Clear();
    /// Advances it by hand, also while it is paused or time stands still.
    void Step(float seconds);

    /// These three tell of this effect alone.
    bool IsPlaying() const { return !paused && (emitting || ParticleCount() > 0); }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const;

protected:
    template <class Builder>
    static void DescribeEffect(Builder& type) {
        using Self = ParticleEffect;
        OSTREL_FIELDS(emitters, playOnEnable, realTime);
        OSTREL_READ_ONLY(IsPlaying, ParticleCount);
    }

    void SwitchOn();
    void SwitchOff();
    /// In pixels from its origin; none when particles trail behind, and so may be anywhere.
    std::optional<float> Reach() const;
    /// `placement` leads from its pixels to the world.
    void DrawParticles(DrawList& list, const Affine& placement) const;
    /// After its particles have moved, come or gone.
    virtual void OnParticlesChanged() {}

private:
    /// What one emitter has let out.
    struct Swarm {
        List<Particle> particles;
        int64_t emitted = 0;
    };

    bool Animate(float scaledSeconds, float realSeconds) override;
    List<Ref<ParticleEffect>> Family() const;
    void PlayAlone();
    void StepAlone(float seconds);
    void Emit(const ParticleEmitter& emitter, Swarm& swarm);

    List<Ref<ParticleEmitter>> emitters;
    bool playOnEnable = true;
    /// Keeps moving while the time scale is 0.
    bool realTime = false;

    List<Swarm> swarms;
    std::optional<Random> random;
    double time = 0;
    double playTime = 0;
    bool emitting = false;
    bool paused = false;
};

} // namespace ostrel
