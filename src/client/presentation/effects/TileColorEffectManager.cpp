/*
 * Keeps one effect for each instance ID and advances them every frame. DoColorEffect reuses the
 * ID's effect or takes one from the pool of its shape, which copies a template when it is empty;
 * EndColorEffect hides the effect and returns it to the pool. Configurations are indexed by type
 * in OnCreate, which has to run before the first lookup.
 */
#include "client/presentation/effects/TileColorEffectManager.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(TileColorEffectManager) {
    OSTREL_FIELDS(effectTemplate, square4EffectTemplate, configs, lerpCurve);
}

void TileColorEffectManager::OnCreate() {
    SetInstance(this);
    for (const EffectConfig& config : configs) {
        configContainer.Add(config.type, config);
    }
}

void TileColorEffectManager::OnUpdate() {
    for (const auto& [instanceID, effect] : currentEffect) {
        effect->DoUpdate(App().Time().Delta());
    }
}

void TileColorEffectManager::DoColorEffect(int64_t instanceID, EffectType type, EffectShapeType shape,
                                           Vector3 position) {
    const EffectConfig& config = GetEffectConfig(type);
    // The shape counts only when an effect is fetched: an ID that already has one keeps it.
    Ref<TileColorEffect> effect = currentEffect.Get(instanceID);
    if (!effect) {
        effect = GetTileColorEffect(shape);
        effect->Node().SetActive(true);
        effect->StartEffect(true);
        currentEffect.Set(instanceID, effect);
    }
    effect->ApplyConfigData(config.startColor, config.targetColor);
    effect->DoUpdate(0); // Else a pooled one shows its last colour for a frame.
    effect->Node().SetPosition(position);
}

void TileColorEffectManager::EndColorEffect(int64_t instanceID) {
    // Taking also removes the entry, so OnUpdate no longer advances the effect. An ID without one
    // is ignored.
    if (const Ref<TileColorEffect> effect = currentEffect.Take(instanceID)) {
        RecycleTileColorEffect(*effect);
    }
}

Ref<TileColorEffect> TileColorEffectManager::GetTileColorEffect(EffectShapeType shape) {
    if (List<Weak<TileColorEffect>>& idle = pool[shape]; !idle.IsEmpty()) {
        return idle.TakeFirst();
    }
    const Ref<SceneObject>& source = shape == EffectShapeType::Square4 ? square4EffectTemplate : effectTemplate;
    return source->Instantiate(&Node())->Find<TileColorEffect>();
}

void TileColorEffectManager::RecycleTileColorEffect(TileColorEffect& effect) {
    // Filed under the shape stored on the effect itself, so each template must carry the shape it
    // is copied for.
    pool[effect.effectShapeType].Add(&effect);
    effect.Node().SetActive(false);
}

} // namespace ostrel
