#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace ostrel {

/// Draws the still, upright sprites below some objects as one mesh, and switches their own renderers off.
class SpriteRendererStaticBatch final : public Component {
    OSTREL_OBJECT(SpriteRendererStaticBatch, Component)
public:
    /// Does nothing unless `DisableStaticBatch` has run since the last time.
    void UpdateStaticBatch();
    /// Shows the sprites' own renderers again.
    void DisableStaticBatch();

    /// Adds all nine quads of a sprite that is centred on `source`, in the space of `target`.
    static void GenerateSlicedSprite(const SceneObject& source, const SceneObject& target, Mesh& mesh,
                                     const Sprite& sprite, Color color, Vector2 size);

private:
    bool Selects(const SpriteRenderer& renderer) const;
    void Collect();
    void Append(const SpriteRenderer& renderer, Mesh& mesh) const;

    List<Weak<SceneObject>> root;
    Weak<MeshRenderer> meshRenderer;
    int sortOrder = 0;
    /// The sorting orders that are merged; all of them when the two are equal.
    int orderMin = 0;
    int orderMax = 0;

    List<Weak<SpriteRenderer>> spriteRenderers;
    bool batchDisabled = false;
};

} // namespace ostrel
