/*
 * Builds walkable meshes from outlined areas and checks nearest points and paths on them. The
 * first test uses a few shapes whose results can be worked out by hand, the second a random ground
 * compared with the cells it was made from. Areas count only after Rebuild, and the mesh taken
 * from the surface beforehand shows the new state afterwards, so the tests hold one reference
 * throughout.
 */
#include "engine/navigation/NavigationSurface.h"
#include "support/EngineTest.h"

namespace ostrel {

namespace {

List<Vector2> BoxOutline(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

class NavigationTest : public EngineTest {
protected:
    static Ref<NavigationArea> AddArea(std::string name, List<List<Vector2>> outlines = {}) {
        const auto area = SceneObject::Create(name)->Add<NavigationArea>();
        // The name is moved from here, so this has to come after Create has used it.
        area->area = std::move(name);
        area->outlines = std::move(outlines);
        return area;
    }

    const Weak<NavigationSurface> surface = SceneObject::Create("Nav")->Add<NavigationSurface>();
};

TEST_F(NavigationTest, AreasMasksAndObstaclesShapeTheWay) {
    AddArea("Lawn", {BoxOutline(0, 0, 10, 10)});
    AddArea("Gate", {BoxOutline(4, 6, 6, 12)});
    // An area without a name cuts a hole. This triangle stands across the lower lawn with its tip
    // at (5, 7), inside Gate.
    const auto wall = AddArea("", {{{3, -1}, {7, -1}, {5, 7}}});
    const int lawn = surface->AreaMask("Lawn");
    const int gate = surface->AreaMask("Gate");
    const NavigationMesh& mesh = surface->Mesh();
    EXPECT_FALSE(mesh.Nearest({1, 1, 0}, 5));
    surface->Rebuild();

    EXPECT_TRUE(mesh.Nearest({-0.005f, 1, 0}, 0.01f, lawn));
    EXPECT_FALSE(mesh.Nearest({-0.02f, 1, 0}, 0.01f, lawn));
    // Gate takes the ground it shares with Lawn. From (5, 8) the nearest lawn is a whole unit
    // away, beyond the reach of 0.5.
    EXPECT_FALSE(mesh.Nearest({5, 8, 0}, 0.5f, lawn));
    EXPECT_EQ(mesh.Nearest({5, 8, 0}, 0.5f)->areaMask, gate);

    const Vector3 from(1, 1, -3);
    const Vector3 to(10.2f, 1, 0);
    // The way bends at the tip of the wall. The end lies 0.2 outside the lawn and is still
    // accepted, and both ends come back as they were given, depth included.
    EXPECT_THAT(mesh.FindPath(from, to, lawn | gate), ElementsAre(from, Vector3(5, 7, 0), to));
    // Without Gate the lawn is in two halves: the wall blocks it below and Gate from 6 up past its
    // top edge at 10.
    EXPECT_THAT(mesh.FindPath(from, to, lawn), ElementsAre());
    EXPECT_THAT(mesh.FindPath(from, from), ElementsAre(from));
    EXPECT_THAT(mesh.FindPath(from, {20, 1, 0}), ElementsAre());

    wall->Node().SetActive(false);
    surface->Rebuild();
    EXPECT_THAT(mesh.FindPath({1, 7, 0}, {9, 9, 0}), ElementsAre(Vector3(1, 7, 0), Vector3(9, 9, 0)));
    // Barred from Gate, the way goes below it round the corners (4, 6) and (6, 6), which with both
    // ends makes four points.
    EXPECT_EQ(mesh.FindPath({1, 7, 0}, {9, 9, 0}, lawn).Count(), 4);
}

/// Random isometric ground of two areas, checked against the cells that it was made from.
TEST_F(NavigationTest, PathsOverCellsStayOnThemAndExistWhereCellsConnect) {
    constexpr int side = 24;
    constexpr Vector2 cellSize(1.28f, 0.74f);
    const auto centerOf = [&](int cell) {
        return Vector2(30, -20) +
               Vector2(float(cell % side - cell / side), float(cell % side + cell / side)) * cellSize / 2;
    };
    const Ref<NavigationArea> areas[] = {AddArea("A"), AddArea("B")};
    Random& random = App().Rng();
    List<int> cells;
    Dictionary<int, int> islandOf;
    for (int cell = 0; cell < side * side; ++cell) {
        // Column 0 stays empty. Otherwise cell + 1 and cell - 1 would join the end of one row to
        // the start of the next, which do not touch on the ground.
        if (cell % side != 0 && random.NextFloat() < 0.68f) {
            areas[random.Range(0, 4) == 0]->AddDiamond(centerOf(cell), cellSize);
            cells.Add(cell);
            islandOf.Add(cell, cell);
        }
    }
    // Each round hands the smallest number of an island on by at least one cell. No way is longer
    // than the count of cells, so that many rounds always suffice.
    for (int round = 0; round < side * side; ++round) {
        for (auto& [cell, island] : islandOf) {
            for (const int step : {-1, 1, -side, side}) {
                island = std::min(island, islandOf.Get(cell + step, island));
            }
        }
    }
    surface->Rebuild();
    const NavigationMesh& mesh = surface->Mesh();

    const auto [vertices, indices] = mesh.Triangulate();
    float covered = 0;
    for (int i = 0; i < indices.Count(); i += 3) {
        const Vector3 corner = vertices[indices[i]];
        // The signed area of a triangle. One wound the wrong way would lower the sum.
        covered += (vertices[indices[i + 1]] - corner).XY().Cross((vertices[indices[i + 2]] - corner).XY()) / 2;
    }
    // A diamond covers half its box. Gaps or doubled ground would both move the sum away from the
    // count of cells.
    EXPECT_NEAR(covered, float(cells.Count()) * cellSize.x * cellSize.y / 2, 0.01);

    for (int trial = 0; trial < 300; ++trial) {
        const int from = cells[random.Range(0, cells.Count())];
        const int to = cells[random.Range(0, cells.Count())];
        const List<Vector3> path = mesh.FindPath(centerOf(from), centerOf(to));
        // A path must exist exactly when both cells carry the same island number.
        ASSERT_EQ(!path.IsEmpty(), islandOf[from] == islandOf[to]) << from << " to " << to;
        for (int i = 1; i < path.Count(); ++i) {
            for (float t = 0; t < 1; t += 0.05f) {
                // Samples each leg at steps of a twentieth, so a short cut over an empty cell is
                // noticed.
                ASSERT_TRUE(mesh.Nearest(Lerp(path[i - 1], path[i], t), 0.005f)) << from << " to " << to;
            }
        }
    }
}

} // namespace

} // namespace ostrel
