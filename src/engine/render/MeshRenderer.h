#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace ostrel {

/// Shows a mesh that is built at run time, in the space of its object.
class MeshRenderer : public Renderer {
    OSTREL_OBJECT(MeshRenderer, Renderer)
public:
    MeshRenderer() { redraws = Redraws::WhenChanged; }

    const ostrel::Mesh& Mesh() const { return mesh; }
    /// Without a texture it shows the plain colours of its vertices. For sprites give their `GetTexture`.
    void SetMesh(ostrel::Mesh value, Ref<Texture> valueTexture = nullptr);

    ostrel::Color Color() const { return color; }
    void SetColor(ostrel::Color value) {
        if (std::exchange(color, value) != value) {
            Redraw();
        }
    }

    Rect LocalBounds() const override { return bounds; }
    void Draw(DrawList& list) override;

private:
    ostrel::Mesh mesh;
    Ref<Texture> texture;
    Rect bounds;
    ostrel::Color color = Color::White();
};

} // namespace ostrel
