/*
 * Hands out effect instances from an `ObjectPool` and takes them back. A template is registered
 * first, either ahead of time or by `CreateFxDynamic` on first use. The creating methods then
 * fetch a free instance, place it where asked and activate it last. `RecycleFx` returns it to the
 * stock.
 */
#include "client/presentation/playables/ParticlePool.h"

#include "client/presentation/playables/ParticleLifetimes.h"
#include "engine/core/Reflect.h"
#include "framework/utility/ObjectPool.h"

namespace ostrel {

namespace {

constexpr int dynamicPreload = 1;
constexpr int dynamicCapacity = 3;

} // namespace

OSTREL_REFLECT(ParticlePool) {
    OSTREL_FIELDS(fxPool);
}

void ParticlePool::RegisterTemplate(SceneObject& source, int count) {
    // The count serves as both preload and capacity, so 5 makes five at once and stops there.
    fxPool->RegisterTemplate(source, count, false, count);
}

bool ParticlePool::CheckHasTemplate(SceneObject& source) const {
    return fxPool->CheckTemplateInPool(source);
}

Ref<SceneObject> ParticlePool::CreateFx(SceneObject& source) {
    const Ref<SceneObject> instance = fxPool->GetFreeObject(source);
    if (instance) {
        instance->SetActive(true);
    }
    return instance;
}

Ref<SceneObject> ParticlePool::CreateFx(SceneObject& source, Vector3 position, float rotation, SceneObject* parent) {
    const Ref<SceneObject> instance = fxPool->GetFreeObject(source);
    if (instance) {
        // The parent is set before position and rotation, so that changing it cannot disturb them.
        // Activation follows, so that whatever reacts to it finds the instance in place.
        instance->SetParent(parent);
        instance->SetPosition(position);
        instance->SetRotation(rotation);
        instance->SetActive(true);
    }
    return instance;
}

// Here the parent is the first argument and the template the second, the reverse of the other
// overloads.
Ref<SceneObject> ParticlePool::CreateFx(SceneObject& parent, SceneObject& source) {
    return CreateFx(source, parent.Position(), parent.Rotation(), &parent);
}

Ref<SceneObject> ParticlePool::CreateFxDynamic(SceneObject& source, Vector3 position, float rotation,
                                               SceneObject* parent) {
    // A template that is already registered keeps its own stock; the dynamic numbers apply only to
    // a new one.
    if (!CheckHasTemplate(source)) {
        fxPool->RegisterTemplate(source, dynamicPreload, true, dynamicCapacity);
    }
    return CreateFx(source, position, rotation, parent);
}

Ref<SceneObject> ParticlePool::SkillPreviewCreateFx(SceneObject& source, Vector3 position, float rotation, int layer) {
    const Ref<SceneObject> instance = CreateFx(source, position, rotation, nullptr);
    if (instance) {
        instance->Walk(Inactive::Include, [layer](SceneObject& part) { part.SetLayer(layer); });
        // For a `ParticleDestroyer` this replaces any running countdown with a full one.
        for (const Ref<IPooledObject>& pooled : instance->FindAll<IPooledObject>()) {
            pooled->InitInstance();
        }
    }
    return instance;
}

void ParticlePool::RecycleFx(SceneObject& instance) {
    fxPool->SetFreeObject(instance);
}

} // namespace ostrel
