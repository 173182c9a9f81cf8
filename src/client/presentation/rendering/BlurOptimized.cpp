/*
 * Blurs by shrinking the picture and then running vertical and horizontal passes over the copy.
 * Two images take turns: each pass reads one and draws the other. Both are kept between frames and
 * replaced when the size changes.
 */
#include "client/presentation/rendering/BlurOptimized.h"

#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

// As the shader numbers them.
constexpr int shrinkPass = 0;
constexpr int verticalPass = 1;
constexpr int horizontalPass = 2;
constexpr int cheaperPassOffset = 2;

// Keeps the shifts below within the width of an int.
constexpr int mostHalvings = 16;

} // namespace

OSTREL_REFLECT(BlurOptimized) {
    OSTREL_FIELDS(downsample, blurSize, blurIterations, blurThreshold, blurType, blurShader);
}

bool BlurOptimized::CheckResources() {
    CheckSupport();
    // Must come before the test of `isSupported`, which a missing shader clears.
    blurMaterial = MaterialFor(blurShader, blurMaterial);
    if (!isSupported) {
        ReportAutoDisable();
    }
    return isSupported && blurMaterial;
}

void BlurOptimized::Apply(RenderTarget& picture, RenderTarget& result) {
    if (!CheckResources()) {
        return Graphics::Instance().Pass(picture, result);
    }
    const int halvings = Clamp(downsample, 0, mostHalvings);
    // With `downsample` 1, 1920 by 1080 becomes 960 by 540. A side never falls below 1.
    const Vector2 size(std::max(picture.Width() >> halvings, 1), std::max(picture.Height() >> halvings, 1));
    const float spread = blurSize / (1 << halvings);
    // The standard type uses passes 1 and 2, the cheaper one 3 and 4.
    const int passOffset = blurType == BlurType::StandardGauss ? 0 : cheaperPassOffset;

    SetSpread(spread);
    RunPass(picture, shrinkPass, size);
    for (int i = 0; i < blurIterations; ++i) {
        // Each round reaches further: size 3 halved once gives 1.5, then 2.5.
        SetSpread(spread + i);
        RunPass(*blurred, verticalPass + passOffset, size);
        RunPass(*blurred, horizontalPass + passOffset, size);
    }
    Graphics::Instance().Pass(*blurred, result);
}

void BlurOptimized::SetSpread(float spread) {
    blurMaterial->values.Set("_Parameter", {spread, -spread});
    blurMaterial->values.Set("_threshold", blurThreshold);
}

void BlurOptimized::RunPass(Texture& source, int pass, Vector2 size) {
    if (!spare || spare->Size() != size) {
        spare = New<RenderTarget>(size.x, size.y);
    }
    blurMaterial->values.Set("pass", static_cast<float>(pass));
    Graphics::Instance().Pass(source, *spare, blurMaterial.Get());
    std::swap(spare, blurred);
}

// Frees the images while the effect is off; the next `Apply` makes them and the material again.
void BlurOptimized::OnDisable() {
    blurMaterial = nullptr;
    blurred = nullptr;
    spare = nullptr;
}

} // namespace ostrel
