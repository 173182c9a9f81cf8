/*
 * Keeps a graphic's mesh between drawings and rebuilds it only on demand: changes mark it stale
 * and ask for a repaint, and `CurrentMesh` builds it when next drawn.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintAhead.h"

namespace ostrel {

OSTREL_REFLECT(Graphic) {
    OSTREL_FIELDS(color, material, catchesPointer, hitOutset);
    OSTREL_READ_WRITE(Color, Alpha, Material, CatchesPointer);
}

bool Graphic::IsHitAt(Vector2 worldPoint) const {
    const Affine& toWorld = Node().ToWorld();
    // The area is tested first, since a transform squashed flat has no inverse.
    return catchesPointer && toWorld.HasArea() &&
           hitOutset.Grow(Rectangle().LocalRect()).Contains(toWorld.Inverse().Point(worldPoint).XY());
}

void Graphic::SetMaterial(Ref<ostrel::Material> value) {
    if (std::exchange(material, std::move(value)) != material) {
        Repaint();
    }
}

void Graphic::MarkMeshStale() {
    meshStale = true;
    Repaint();
}

const Mesh& Graphic::CurrentMesh() {
    if (std::exchange(meshStale, false)) {
        PaintAhead& painter = PaintAhead::Instance();
        const int deferrals = painter.Deferrals();
        mesh.Clear();
        // A changed deferral count means that a picture was put off while building, so the mesh
        // stays stale and the next call builds it again.
        BuildMesh(mesh);
        // A picture that had to wait for its painting is in the next frame's mesh.
        meshStale = painter.Deferrals() != deferrals;
    }
    return mesh;
}

void Graphic::Draw(DrawList& list) {
    list.SetTexture(MeshTexture());
    list.Add(CurrentMesh());
}

} // namespace ostrel
