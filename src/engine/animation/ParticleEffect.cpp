/*
 * Runs the emitters of an effect on a clock of its own. `StepAlone` advances the clock, drops
 * particles whose life is over and lets out those that have come due since `playTime`; living
 * particles are not updated, as drawing derives their looks from their age. The public commands go
 * through `Family`, while switching and animating concern one effect alone.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/scene/SceneObject.h"

namespace ostrel {

List<Ref<ParticleEffect>> ParticleEffect::Family() const {
    return Node().FindAllInChildren<ParticleEffect>();
}

void ParticleEffect::Play() {
    for (const Ref<ParticleEffect>& effect : Family()) {
        effect->PlayAlone();
    }
}

void ParticleEffect::Pause() {
    for (const Ref<ParticleEffect>& effect : Family()) {
        // An idle effect does not become paused, as it has nothing to resume.
        effect->paused = effect->emitting || effect->ParticleCount() > 0;
    }
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleEffect>& effect : Family()) {
        effect->emitting = effect->paused = false;
        effect->Wake();
    }
}

void ParticleEffect::Clear() {
    for (const Ref<ParticleEffect>& effect : Family()) {
        // The counts of what was emitted stay, so an effect at work goes on with its schedule and
        // does not repeat its burst.
        for (Swarm& swarm : effect->swarms) {
            swarm.particles.Clear();
        }
        effect->OnParticlesChanged();
    }
}

void ParticleEffect::Step(float seconds) {
    for (const Ref<ParticleEffect>& effect : Family()) {
        effect->StepAlone(seconds);
    }
}

int ParticleEffect::ParticleCount() const {
    int count = 0;
    for (const Swarm& swarm : swarms) {
        count += swarm.particles.Count();
    }
    return count;
}

void ParticleEffect::SwitchOn() {
    if (playOnEnable) {
        PlayAlone();
    }
}

void ParticleEffect::SwitchOff() {
    swarms.Clear();
    emitting = paused = false;
    OnParticlesChanged();
}

std::optional<float> ParticleEffect::Reach() const {
    float reach = 0;
    for (const Ref<ParticleEmitter>& emitter : emitters) {
        if (emitter->Trails()) {
            return std::nullopt;
        }
        reach = std::max(reach, emitter->Reach());
    }
    return reach;
}

void ParticleEffect::DrawParticles(DrawList& list, const Affine& placement) const {
    for (int i = 0; i < swarms.Count(); ++i) {
        const ParticleEmitter& emitter = *emitters[i];
        for (const Particle& particle : swarms[i].particles) {
            Affine own = placement;
            if (emitter.Trails()) {
                // Shifts the particle back by the way that the effect has gone since the birth:
                // born at x = 10 and drawn with the effect at 14, it moves by -4.
                own.origin += particle.birthPlace - Node().Position();
            }
            emitter.Draw(particle, static_cast<float>(time - particle.birthTime), own, list);
        }
    }
}

bool ParticleEffect::Animate(float scaledSeconds, float realSeconds) {
    if (IsPlaying()) {
        StepAlone(realTime ? realSeconds : scaledSeconds);
    }
    return IsPlaying();
}

void ParticleEffect::PlayAlone() {
    if (!Node().IsActiveInHierarchy()) {
        return;
    }
    Wake();
    // The pause is lifted in either case. An effect that was paused before any particle came out
    // starts anew.
    const bool resumes = std::exchange(paused, false) && ParticleCount() > 0;
    const bool isUnderWay = emitting && ParticleCount() > 0;
    if (resumes || isUnderWay) {
        return;
    }
    if (!random) {
        random.emplace(App().NextSeed());
    }
    if (swarms.IsEmpty()) {
        swarms = List<Swarm>::Filled(emitters.Count());
    }
    // The counts go back to 0 together with `playTime`, because `Emit` compares them with a total
    // counted from there. Particles still alive from an earlier play stay.
    for (Swarm& swarm : swarms) {
        swarm.emitted = 0;
    }
    playTime = time;
    emitting = true;
}

void ParticleEffect::StepAlone(float seconds) {
    time += seconds;
    for (int i = 0; i < swarms.Count(); ++i) {
        // The dead go first, to make room under the capacity for the new.
        swarms[i].particles.RemoveWhere([&](const Particle& each) { return time - each.birthTime >= each.life; });
        if (emitting) {
            Emit(*emitters[i], swarms[i]);
        }
    }
    // Asked after emitting, so that a step that passes the end still lets out what was due before
    // it.
    emitting = emitting && !emitters.All([&](const auto& emitter) { return emitter->IsSpentBy(time - playTime); });
    OnParticlesChanged();
}

void ParticleEffect::Emit(const ParticleEmitter& emitter, Swarm& swarm) {
    const int64_t total = emitter.CountBy(time - playTime);
    // The whole total is noted even if the capacity cuts the loop short, so what found no room is
    // not made up for later: a burst of 300 with a capacity of 200 lets out 200 in an empty swarm.
    const int64_t due = total - std::exchange(swarm.emitted, total);
    for (int64_t i = 0; i < due && swarm.particles.Count() < emitter.Capacity(); ++i) {
        Particle particle = emitter.Spawn(*random);
        particle.birthTime = time;
        particle.birthPlace = Node().Position();
        swarm.particles.Add(particle);
    }
}

} // namespace ostrel
