#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ostrel {

class SpriteRenderer;

/// One cell, or an item of several.
OSTREL_ENUM(EffectShapeType, Normal, Square4);

/// Pulses sprites between two colours. Its owner advances it.
class TileColorEffect : public Component {
    OSTREL_OBJECT(TileColorEffect, Component)
public:
    /// Switching it off leaves the sprites black.
    void StartEffect(bool on);
    bool IsOn() const { return enableEffect; }
    void DoUpdate(float deltaTime);
    void ApplyConfigData(Color start, Color target);

    EffectShapeType effectShapeType = EffectShapeType::Normal;

private:
    void Tint(Color color) const;

    Color startColor = Color::Black();
    Color targetColor;
    /// One pulse, over the times 0 to 1.
    Curve curve;
    float duration = 0.5f;
    List<Weak<SpriteRenderer>> spriteRenders;

    float timer = 0;
    bool enableEffect = false;
};

} // namespace ostrel
