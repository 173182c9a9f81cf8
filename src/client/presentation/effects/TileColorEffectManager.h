#pragma once

#include "client/presentation/effects/TileColorEffect.h"
#include "engine/core/reflection/Macros.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

OSTREL_ENUM(EffectType, Normal, Error);

struct EffectConfig {
    EffectType type = EffectType::Normal;
    Color startColor;
    Color targetColor;

    OSTREL_STRUCT(type, startColor, targetColor)
};

/// Lights the ground under the map items that are being dragged or are about to merge, with one pooled pulse each.
class TileColorEffectManager : public Component, public SceneSingleton<TileColorEffectManager> {
    OSTREL_OBJECT(TileColorEffectManager, Component)
public:
    /// Starts the item's pulse, or moves and recolours it.
    void DoColorEffect(int64_t instanceID, EffectType type, EffectShapeType shape, Vector3 position);
    void EndColorEffect(int64_t instanceID);

    Ref<TileColorEffect> GetTileColorEffect(EffectShapeType shape);
    void RecycleTileColorEffect(TileColorEffect& effect);
    const EffectConfig& GetEffectConfig(EffectType type) const { return configContainer.At(type); }

    /// Paces the items of a group as they lean in.
    Curve lerpCurve = Curve::Line(0, 1);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> effectTemplate;
    Ref<SceneObject> square4EffectTemplate;
    List<EffectConfig> configs;

    Dictionary<int64_t, Weak<TileColorEffect>> currentEffect;
    Dictionary<EffectShapeType, List<Weak<TileColorEffect>>> pool;
    Dictionary<EffectType, EffectConfig> configContainer;
};

} // namespace ostrel
