#include "engine/ui/Graphic.h"

#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"

namespace ostrel {

OSTREL_REFLECT(Graphic) {
    OSTREL_FIELDS(color, material, catchesPointer, hitOutset);
    OSTREL_READ_WRITE(Color, Alpha, Material, CatchesPointer);
}

bool Graphic::IsHitAt(Vector2 worldPoint) const {
    const Affine& toWorld = Node().ToWorld();
    return catchesPointer && toWorld.HasArea() &&
           hitOutset.Grow(Rectangle().LocalRect()).Contains(toWorld.Inverse().Point(worldPoint).XY());
}

const Mesh& Graphic::CurrentMesh() {
    if (std::exchange(meshStale, false)) {
        mesh.Clear();
        BuildMesh(mesh);
    }
    return mesh;
}

void Graphic::Draw(DrawList& list) {
    list.SetTexture(MeshTexture());
    list.Add(CurrentMesh());
}

} // namespace ostrel
