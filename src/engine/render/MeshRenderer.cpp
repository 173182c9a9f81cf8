/*
 * Holds a mesh with its texture and bounds, and hands it to the draw list tinted.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/SharedAtlas.h"

namespace ostrel {

OSTREL_REFLECT(MeshRenderer) {
    OSTREL_FIELDS(color);
    OSTREL_READ_WRITE(Color);
}

void MeshRenderer::SetMesh(ostrel::Mesh value, Ref<Texture> valueTexture) {
    mesh = std::move(value);
    texture = std::move(valueTexture);
    if (!texture) {
        for (Vertex& vertex : mesh.vertices) {
            // One white point for all vertices leaves only their own colours to show, and
            // overwrites the coordinates that the mesh came with.
            vertex.uv = SharedAtlas::Instance().White().min;
        }
    }
    bounds = mesh.Bounds();
    Invalidate();
}

void MeshRenderer::Draw(DrawList& list) {
    list.SetTexture(texture.Get());
    list.SetTint(color);
    list.Add(mesh);
}

} // namespace ostrel
