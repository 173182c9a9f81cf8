#pragma once

#include "client/presentation/playables/ParticleHelper.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ostrel {

// Components that start, end or keep up the particle effects of a template.

class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual Ref<SceneObject> GetFreeObject(SceneObject& source) = 0;
    virtual void SetFreeObject(SceneObject& instance) = 0;
};

class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual Ref<IObjectPool> Pool() const = 0;
    virtual void SetPool(Weak<IObjectPool> value) = 0;
    /// Called each time that it is handed out.
    virtual void InitInstance() = 0;
};

class IDynamicGroupElement {
public:
    virtual ~IDynamicGroupElement() = default;
    virtual void Kill() = 0;
};

/// Ends its object after a while: destroys it, returns it to its pool, or only hides it.
class ParticleDestroyer : public Component, public IDynamicGroupElement, public IPooledObject {
    OSTREL_OBJECT(ParticleDestroyer, Component)
public:
    void Kill() override;
    Ref<IObjectPool> Pool() const override { return pool; }
    void SetPool(Weak<IObjectPool> value) override { pool = std::move(value); }
    /// Gives it a full new lifetime.
    void InitInstance() override;

private:
    void OnEnable() override;
    void OnStart() override;
    Routine KillLater();

    float duration = 1;
    bool onlyDisable = false;
    bool realTime = false;
    /// Where a hidden one is put back.
    Weak<SceneObject> parentNode;
    Weak<IObjectPool> pool;
    RoutineHandle lifetime;
};

/// Plays an effect, and on `Stop` lets it die out before its object is hidden.
class ParticleSmoothStop : public Component {
    OSTREL_OBJECT(ParticleSmoothStop, Component)
public:
    void Play();
    /// Starts it now, whatever the delay.
    void DelayPlay() { ParticleHelper::PlayFx(fx.Get()); }
    void Stop();

private:
    Routine HideLater();

    Weak<ParticleEffect> fx;
    bool enableDelay = false;
    float delayTime = 0;
    /// From `Stop` to the hiding.
    float scheduleTime = 0;
    RoutineHandle pending;
};

/// Keeps the effects below it moving while the time scale is 0.
class ParticleSystemCtrl : public Component {
    OSTREL_OBJECT(ParticleSystemCtrl, Component)
private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The outermost only, as each steps those below it.
    List<Weak<ParticleEffect>> list;
};

/// Plays an effect each time that it is enabled: the one given, or else that of its own object.
class ParticleSystemPlayHelper : public Component {
    OSTREL_OBJECT(ParticleSystemPlayHelper, Component)
public:
    OSTREL_NESTED_ENUM(PlayTrigger, Enable);

    /// Of an effect or of its object.
    template <class Effect>
    static void PlayFx(Effect* effect, bool play) {
        play ? ParticleHelper::PlayFx(effect) : ParticleHelper::StopFx(effect);
    }

private:
    void OnEnable() override;

    PlayTrigger playTrigger = PlayTrigger::Enable;
    Weak<ParticleEffect> fx;
};

} // namespace ostrel
