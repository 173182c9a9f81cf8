/*
 * Draws the picture through one of two gray materials, chosen by the commands and weighted by
 * `blend`.
 */
#include "client/presentation/rendering/ScreenGrayEffect.h"

#include "client/presentation/rendering/PostEffectsBase.h"
#include "engine/core/Reflect.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

OSTREL_REFLECT(ScreenGrayEffect) {
    OSTREL_FIELDS(blend);
    OSTREL_READ_WRITE(Blend);
    OSTREL_COMMANDS(Init, ChangeToGray, ResumeColor);
}

// Must run before the other commands, which do nothing while `supportEffects` is false.
void ScreenGrayEffect::Init() {
    supportEffects = EffectSupport::Instance().imageEffects;
    if (!supportEffects) {
        return SetEnabled(false);
    }
    material = New<Material>("Hidden/Grayscale");
    circleMaterial = New<Material>("Hidden/CircleGrayscale");
    currentMaterial = circleMaterial;
}

void ScreenGrayEffect::ChangeToGray() {
    if (supportEffects) {
        currentMaterial = material;
        // Enables the effect again if it was off; `ResumeColor` only changes the material and
        // leaves that state alone.
        SetEnabled(true);
    }
}

void ScreenGrayEffect::ResumeColor() {
    if (supportEffects) {
        currentMaterial = circleMaterial;
    }
}

void ScreenGrayEffect::Apply(RenderTarget& picture, RenderTarget& result) {
    // Before `Init`, or at blend 0, the picture still has to reach `result`, so it is passed on
    // without a material.
    const bool changes = currentMaterial && blend != 0;
    if (changes) {
        currentMaterial->values.Set("_Blend", blend);
    }
    Graphics::Instance().Pass(picture, result, changes ? currentMaterial.Get() : nullptr);
}

} // namespace ostrel
