#pragma once

#include "engine/animation/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace ostrel {

/// Particles on the map, or anywhere that they need a place of their own in the drawing order.
class ParticleRenderer final : public Renderer, public ParticleEffect {
    OSTREL_OBJECT(ParticleRenderer, Renderer)
public:
    SceneObject& Node() const override { return Renderer::Node(); }
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Particles in the interface, drawn in tree order and clipped like any graphic. The pointer passes through them.
class ParticleImage final : public Graphic, public ParticleEffect {
    OSTREL_OBJECT(ParticleImage, Graphic)
public:
    ParticleImage() { SetCatchesPointer(false); }

    SceneObject& Node() const override { return Graphic::Node(); }
    Rect DrawnBounds() override;
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParticlesChanged() override { Repaint(); }
};

} // namespace ostrel
