#include "client/tutorial/TutorialMaskGenerator.h"

#include "client/tilemap/TileMapGridRoot.h"
#include "engine/core/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace ostrel {

namespace {

const Color holeColor{0, 0, 1, 1};
const Color shadeColor{1, 0.5f, 1, 1};

struct MaskEvents {
    Event<bool> enableStateChange;
};

} // namespace

OSTREL_REFLECT(TutorialMaskGenerator) {
    OSTREL_FIELDS(targetTile, size, row, column, yScale, meshRenderer);
}

Event<bool>& TutorialMaskGenerator::OnEnableStateChange() {
    return App().Get<MaskEvents>().enableStateChange;
}

void TutorialMaskGenerator::OnCreate() {
    SetInstance(this);
    if (meshRenderer) {
        meshRenderer->SetEnabled(false);
    }
}

void TutorialMaskGenerator::ApplyConfig(ConfigData data, bool clearOld) {
    targetTile = std::move(data);
    GenerateMesh(clearOld);
}

void TutorialMaskGenerator::GenerateMesh(bool clearOld) {
    if (clearOld) {
        configDatas.Clear();
    }
    for (const Vec2PosInt cell : targetTile.point) {
        configDatas.Add(cell);
    }
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    if (!grid || !meshRenderer) {
        return;
    }
    const Affine toLocal = Node().ToLocal();
    Mesh mesh;
    for (int x = -row; x < row; ++x) {
        for (int y = -column; y < column; ++y) {
            const Vector3 middle = grid->EntityCellCenter({x, y});
            const Vector2 c = toLocal.Point({middle.x, middle.y, 0}).XY();
            const Color color = configDatas.Contains(Vec2PosInt(x, y)) ? holeColor : shadeColor;
            const int i = mesh.vertices.Count();
            mesh.vertices.Add({c + Vector2(-size, 0), {0, 0}, color});
            mesh.vertices.Add({c + Vector2(0, size * yScale), {0, 1}, color});
            mesh.vertices.Add({c + Vector2(size, 0), {1, 1}, color});
            mesh.vertices.Add({c + Vector2(0, -size * yScale), {1, 0}, color});
            for (const int corner : {i, i + 1, i + 2, i, i + 2, i + 3}) {
                mesh.indices.Add(corner);
            }
        }
    }
    meshRenderer->SetMesh(std::move(mesh));
}

void TutorialMaskGenerator::SetEnableMask(bool flag) {
    if (meshRenderer) {
        meshRenderer->SetEnabled(flag);
    }
    OnEnableStateChange()(flag);
}

bool TutorialMaskGenerator::MaskEnabled() const {
    return meshRenderer && meshRenderer->Enabled();
}

} // namespace ostrel
