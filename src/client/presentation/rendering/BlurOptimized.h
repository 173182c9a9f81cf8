#pragma once

#include "client/presentation/rendering/PostEffectsBase.h"

namespace ostrel {

/// Blurs a camera's picture, on a smaller copy of it.
class BlurOptimized final : public PostEffectsBase {
    OSTREL_OBJECT(BlurOptimized, PostEffectsBase)
public:
    /// The second takes fewer samples.
    OSTREL_NESTED_ENUM(BlurType, StandardGauss, SgxGauss);

    bool CheckResources() override;
    void Apply(RenderTarget& picture, RenderTarget& result) override;

private:
    void OnDisable() override;
    void SetSpread(float spread);
    /// Draws into the spare image, which then becomes `blurred`.
    void RunPass(Texture& source, int pass, Vector2 size);

    /// How often the picture's sides are halved.
    int downsample = 1;
    float blurSize = 3;
    int blurIterations = 2;
    /// What is brighter than this stands out.
    float blurThreshold = 0.5f;
    BlurType blurType = BlurType::StandardGauss;
    std::string blurShader = "Hidden/Blur";

    Ref<Material> blurMaterial;
    Ref<RenderTarget> blurred;
    Ref<RenderTarget> spare;
};

} // namespace ostrel
