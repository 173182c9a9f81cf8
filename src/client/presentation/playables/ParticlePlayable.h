#pragma once

#include "client/presentation/playables/IOstrelPlayable.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class ParticleEffect;

/// Shows a particle effect for a while from the last `Play`, then hides the effect's object.
class ParticlePlayable : public Component, public IOstrelPlayable {
    OSTREL_OBJECT(ParticlePlayable, Component)
public:
    void Play() override;
    void Stop() override;
    void Pause() override;

private:
    void OnDisable() override;
    Routine HideLater();

    Weak<ParticleEffect> fx;
    float duration = 1;
    /// Keeps the effect hidden when it is played while this object is inactive.
    bool ignoreActive = false;
    RoutineHandle stopTask;
};

/// Particle effects that the whole interface shares, each known by the name of its object.
class UIFxPlayableController : public Component, public SceneSingleton<UIFxPlayableController> {
    OSTREL_OBJECT(UIFxPlayableController, Component)
public:
    /// Plays it where the target is. An unknown name does nothing.
    void Play(std::string_view fxName, const SceneObject& target, int sortOrder);
    void Stop(std::string_view fxName);

private:
    void OnCreate() override;

    List<Weak<ParticlePlayable>> particlePlayable;
    Dictionary<std::string, Weak<ParticlePlayable>> playableContainer;
};

} // namespace ostrel
