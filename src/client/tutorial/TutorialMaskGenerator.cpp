#include "client/tutorial/TutorialMaskGenerator.h"

#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/MapTutorialBinder.h"
#include "client/world/BagManager.h"
#include "client/world/items/TileMapItemModel.h"
#include "engine/core/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace ostrel {

namespace {

const Color holeColor{0, 0, 1, 1};
const Color shadeColor{1, 0.5f, 1, 1};

struct MaskEvents {
    Event<bool> enableStateChange;
};

using Polygon = std::vector<Vector2>;

/// The part of a convex polygon where `normal` . p <= `limit`.
Polygon Clipped(const Polygon& polygon, Vector2 normal, float limit) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        const float overA = normal.Dot(a) - limit;
        const float overB = normal.Dot(b) - limit;
        if (overA <= 0) {
            kept.push_back(a);
        }
        if ((overA < 0 && overB > 0) || (overA > 0 && overB < 0)) {
            kept.push_back(a + (b - a) * (overA / (overA - overB)));
        }
    }
    return kept.size() >= 3 ? kept : Polygon{};
}

/// A convex polygon less another, counter-clockwise one, as convex pieces: for each edge of the cut, what lies
/// beyond it and within the edges before it.
List<Polygon> Without(const Polygon& polygon, const Polygon& cut) {
    List<Polygon> pieces;
    Polygon within = polygon;
    for (size_t i = 0; i < cut.size() && !within.empty(); ++i) {
        const Vector2 a = cut[i];
        const Vector2 b = cut[(i + 1) % cut.size()];
        const Vector2 outward{b.y - a.y, a.x - b.x};
        if (Polygon beyond = Clipped(within, -outward, -outward.Dot(a)); !beyond.empty()) {
            pieces.Add(std::move(beyond));
        }
        within = Clipped(within, outward, outward.Dot(a));
    }
    return pieces;
}

Rect BoxOf(const Polygon& polygon) {
    Rect box{polygon.front(), polygon.front()};
    for (const Vector2 point : polygon) {
        box = box.Including(point);
    }
    return box;
}

bool Near(Vector2 a, Vector2 b) {
    constexpr float near = 1e-4f;
    return std::abs(a.x - b.x) < near && std::abs(a.y - b.y) < near;
}

/// Takes in the diamond, given from its left corner clockwise, when it meets the end of the run (a parallelogram in
/// the same order) along one of the run's edges. False when it does not.
bool Extend(Polygon& run, const Polygon& diamond) {
    enum { left, top, right, bottom };
    if (Near(diamond[left], run[top]) && Near(diamond[bottom], run[right])) {
        run[top] = diamond[top];
        run[right] = diamond[right];
        return true;
    }
    if (Near(diamond[left], run[bottom]) && Near(diamond[top], run[right])) {
        run[right] = diamond[right];
        run[bottom] = diamond[bottom];
        return true;
    }
    if (Near(diamond[bottom], run[left]) && Near(diamond[right], run[top])) {
        run[left] = diamond[left];
        run[top] = diamond[top];
        return true;
    }
    if (Near(diamond[top], run[left]) && Near(diamond[right], run[bottom])) {
        run[left] = diamond[left];
        run[bottom] = diamond[bottom];
        return true;
    }
    return false;
}

/// The oval that fits a picture's box, as a polygon.
Polygon OvalIn(const Rect& box) {
    constexpr int sides = 16;
    Polygon oval;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / sides;
        oval.push_back(box.Center() + Vector2(std::cos(angle), std::sin(angle)) * box.Size() / 2);
    }
    return oval;
}

} // namespace

OSTREL_REFLECT(TutorialMaskGenerator) {
    OSTREL_FIELDS(targetTile, size, row, column, yScale, meshRenderer);
    OSTREL_READ_ONLY(HoleCount);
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

List<std::vector<Vector2>> TutorialMaskGenerator::RaisedPictures(const Affine& toLocal) const {
    List<Polygon> pictures;
    for (const Vec2PosInt cell : configDatas) {
        const Ref<TileMapItemModel> item = BagManager::Instance().GetTileMapItemModel(cell);
        const Ref<OstrelTileMapEntity> entity = item ? item->OstrelTileMapEntity() : nullptr;
        const std::optional<Rect> world = entity ? PictureOf(*entity) : std::nullopt;
        if (!world) {
            continue;
        }
        const Vector2 low = toLocal.Point({world->min.x, world->min.y, 0}).XY();
        const Vector2 high = toLocal.Point({world->max.x, world->max.y, 0}).XY();
        pictures.Add(OvalIn({low, high}));
    }
    return pictures;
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
    // What stands on a lit cell and reaches up into the shade is left out of it, so that it shows whole.
    const List<Polygon> raised = RaisedPictures(toLocal);
    List<Rect> raisedBoxes;
    for (const Polygon& picture : raised) {
        raisedBoxes.Add(BoxOf(picture));
    }
    const float height = size * yScale;
    Mesh mesh;
    const auto addPiece = [&](const Polygon& piece, Color color) {
        const int first = mesh.vertices.Count();
        for (const Vector2 corner : piece) {
            mesh.vertices.Add({corner, {}, color});
        }
        for (int i = 1; i + 1 < std::ssize(piece); ++i) {
            for (const int corner : {first, first + i, first + i + 1}) {
                mesh.indices.Add(corner);
            }
        }
    };
    // Neighbouring shade cells of a column that nothing cuts are one piece, since their diamonds meet along an edge:
    // the map's thousands of cells make a few hundred pieces.
    std::optional<Polygon> run;
    const auto endRun = [&] {
        if (run) {
            addPiece(*run, shadeColor);
            run.reset();
        }
    };
    // The middles of the cells lie on a lattice, so two steps find them all.
    const auto middleOf = [&](Vec2PosInt cell) {
        const Vector3 middle = grid->EntityCellCenter(cell);
        return toLocal.Point({middle.x, middle.y, 0}).XY();
    };
    const Vector2 origin = middleOf({0, 0});
    const Vector2 stepX = middleOf({1, 0}) - origin;
    const Vector2 stepY = middleOf({0, 1}) - origin;
    for (int x = -row; x < row; ++x) {
        for (int y = -column; y < column; ++y) {
            const Vector2 c = origin + stepX * static_cast<float>(x) + stepY * static_cast<float>(y);
            // From the left corner clockwise.
            const Polygon diamond{c + Vector2(-size, 0), c + Vector2(0, height), c + Vector2(size, 0),
                                  c + Vector2(0, -height)};
            const Rect box = Rect::Around(c, {2 * size, 2 * height});
            const bool isHole = configDatas.Contains(Vec2PosInt(x, y));
            const bool isCut = !isHole && raisedBoxes.Any([&](const Rect& picture) { return box.Overlaps(picture); });
            if (isHole || isCut) {
                endRun();
            }
            if (isHole) {
                addPiece(diamond, holeColor);
                continue;
            }
            if (isCut) {
                List<Polygon> pieces{diamond};
                for (const Polygon& picture : raised) {
                    List<Polygon> left;
                    for (const Polygon& piece : pieces) {
                        left.AddRange(Without(piece, picture));
                    }
                    pieces = std::move(left);
                }
                for (const Polygon& piece : pieces) {
                    addPiece(piece, shadeColor);
                }
                continue;
            }
            if (!run || !Extend(*run, diamond)) {
                endRun();
                run = diamond;
            }
        }
        endRun();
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
