/*
 * Gives all its sprites one colour, taken from the curve between the two end colours. It moves
 * only when DoUpdate is called with the time passed, and only while switched on.
 */
#include "client/presentation/effects/TileColorEffect.h"

#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"

namespace ostrel {

OSTREL_REFLECT(TileColorEffect) {
    OSTREL_FIELDS(startColor, targetColor, curve, duration, effectShapeType, spriteRenders);
}

void TileColorEffect::StartEffect(bool on) {
    // Switching on twice does not restart a running pulse.
    if (on == enableEffect) {
        return;
    }
    enableEffect = on;
    timer = 0;
    if (!on) {
        Tint(Color::Black());
    }
}

void TileColorEffect::DoUpdate(float deltaTime) {
    if (!enableEffect) {
        return;
    }
    timer += deltaTime;
    Tint(Lerp(startColor, targetColor, curve.Evaluate(timer / duration)));
    // The overshoot is dropped: after reaching 0.52 with a duration of 0.5, the next pulse starts
    // from 0.
    if (timer > duration) {
        timer = 0;
    }
}

void TileColorEffect::ApplyConfigData(Color start, Color target) {
    startColor = start;
    targetColor = target;
}

void TileColorEffect::Tint(Color color) const {
    for (const Weak<SpriteRenderer>& sprite : spriteRenders) {
        sprite->SetColor(color);
    }
}

} // namespace ostrel
