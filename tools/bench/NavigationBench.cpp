/*
 * Times two things on one made-up street grid: building a navigation mesh from its cells, and
 * finding a path between its opposite corners.
 */
#include "engine/navigation/NavigationMesh.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

// Ends on a path: 60 % 10 is 0, so the far corner cell exists.
constexpr int side = 61;

/// Isometric paths, two cells wide, round blocks of eight: about 1,500 cells.
List<NavigationShape> PathCells() {
    List<NavigationShape> shapes;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            if (x % 10 < 2 || y % 10 < 2) {
                const Vector2 foot(static_cast<float>(x - y) / 2, static_cast<float>(x + y) / 4);
                shapes.Add(
                    {{foot, foot + Vector2(0.5f, 0.25f), foot + Vector2(0, 0.5f), foot + Vector2(-0.5f, 0.25f)}});
            }
        }
    }
    return shapes;
}

void BuildNavigation(benchmark::State& state) {
    const List<NavigationShape> shapes = PathCells();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NavigationMesh(shapes));
    }
}
BENCHMARK(BuildNavigation)->Unit(benchmark::kMillisecond);

void PathAcrossTheMap(benchmark::State& state) {
    const NavigationMesh mesh(PathCells());
    for (auto _ : state) {
        // Both ends are middles of cells: cell (60, 60) has its foot at height 30 and its middle
        // at 30.25, which is 61 / 2 - 0.25.
        state.counters["corners"] = mesh.FindPath({0, 0.25f, 0}, {0, side / 2.0f - 0.25f, 0}).Count();
    }
}
BENCHMARK(PathAcrossTheMap)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
