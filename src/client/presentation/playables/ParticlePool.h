#pragma once

#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class ObjectPool;

/// The scene's stock of effects. Each way to create one gives it active, or null when the pool has none free.
class ParticlePool : public Component, public SceneSingleton<ParticlePool> {
    OSTREL_OBJECT(ParticlePool, Component)
public:
    /// Makes `count` ahead, and never more.
    void RegisterTemplate(SceneObject& source, int count);
    bool CheckHasTemplate(SceneObject& source) const;

    Ref<SceneObject> CreateFx(SceneObject& source);
    Ref<SceneObject> CreateFx(SceneObject& source, Vector3 position, float rotation, SceneObject* parent);
    /// At the parent's origin.
    Ref<SceneObject> CreateFx(SceneObject& parent, SceneObject& source);
    Ref<SceneObject> CreateFxWithoutDynamicGroup(SceneObject& source, Vector3 position, float rotation) {
        return CreateFx(source, position, rotation, nullptr);
    }
    /// Registers a template that is new, with a stock that may grow.
    Ref<SceneObject> CreateFxDynamic(SceneObject& source, Vector3 position, float rotation, SceneObject* parent);
    /// On another layer, and with its pooled components told to start afresh.
    Ref<SceneObject> SkillPreviewCreateFx(SceneObject& source, Vector3 position, float rotation, int layer);
    void RecycleFx(SceneObject& instance);

private:
    void OnCreate() override { SetInstance(this); }

    Weak<ObjectPool> fxPool;
};

} // namespace ostrel
