#pragma once

#include "engine/render/Graphics.h"

namespace ostrel {

/// Drains the colour from a camera's picture: evenly, or outside a circle that opens as `blend` falls.
class ScreenGrayEffect final : public CameraEffect {
    OSTREL_OBJECT(ScreenGrayEffect, CameraEffect)
public:
    /// Until then it changes nothing. It begins with the circle.
    void Init();
    void ChangeToGray();
    /// Goes over to the circle, for the colour to come back through.
    void ResumeColor();

    /// From 0, which leaves the picture as it is, to 1.
    float Blend() const { return blend; }
    void SetBlend(float value) { blend = value; }

    void Apply(RenderTarget& picture, RenderTarget& result) override;

private:
    float blend = 0;
    Ref<Material> material;
    Ref<Material> circleMaterial;
    Ref<Material> currentMaterial;
    bool supportEffects = false;
};

} // namespace ostrel
