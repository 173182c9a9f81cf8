/*
 * Shows a particle effect in the world or in the interface, and passes enabling and disabling on
 * to it. `ParticleRenderer` converts pixels to units, in its bounds as in its drawing, while
 * `ParticleImage` stays in pixels.
 */
#include "engine/animation/ParticleViews.h"

#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"

namespace ostrel {

namespace {

Rect BoundsFor(std::optional<float> reach) {
    // Particles may fly any way, so the reach becomes a square around the origin.
    return reach ? Rect{{-*reach, -*reach}, {*reach, *reach}} : Renderer::Everywhere;
}

} // namespace

OSTREL_REFLECT(ParticleRenderer) {
    DescribeEffect(type);
}

Rect ParticleRenderer::LocalBounds() const {
    return Sprite::PixelsToUnits.Bounds(BoundsFor(Reach()));
}

void ParticleRenderer::Draw(DrawList& list) {
    DrawParticles(list, list.Transform() * Sprite::PixelsToUnits);
}

void ParticleRenderer::OnEnable() {
    Renderer::OnEnable();
    SwitchOn();
}

void ParticleRenderer::OnDisable() {
    Renderer::OnDisable();
    SwitchOff();
}

OSTREL_REFLECT(ParticleImage) {
    DescribeEffect(type);
}

Rect ParticleImage::DrawnBounds() {
    return BoundsFor(Reach());
}

void ParticleImage::Draw(DrawList& list) {
    DrawParticles(list, list.Transform());
}

void ParticleImage::OnEnable() {
    Graphic::OnEnable();
    SwitchOn();
}

void ParticleImage::OnDisable() {
    Graphic::OnDisable();
    SwitchOff();
}

} // namespace ostrel
