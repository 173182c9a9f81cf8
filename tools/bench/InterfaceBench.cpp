/*
 * Measures two costs of the interface: a frame with a well-filled box on the screen, and finding
 * the collider under a point among many. Both build their scene before the timed loop, so only the
 * frame or the search counts.
 */
#include "engine/input/Collider.h"
#include "engine/io/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

Ref<SceneObject> Make(std::string_view path, SceneObject* parent = nullptr) {
    return Resources::Instance().Load<SceneObject>(path)->Instantiate(parent);
}

/// Our own share of a frame with a box full of unchanging rows and buttons.
void FrameOfABusyBox(benchmark::State& state) {
    constexpr int rowCount = 30;
    Application app({.assetFolders = FindAssetFolders()});
    const Ref<SceneObject> canvas = Make("Kit/Screen")->FindChild("Canvas");
    const Ref<SceneObject> box = Make("Kit/Box", canvas.Get());
    for (int i = 0; i < rowCount; ++i) {
        Make("Kit/Button", Make("Kit/Row", box.Get()).Get());
    }
    for (const Ref<Text>& label : box->FindAllInChildren<Text>()) {
        label->SetText("Twelve bananas");
    }

    const Ref<Camera> camera = Canvas::CameraOf(*canvas);
    size_t batches = 0;
    for (auto _ : state) {
        app.RunFrame();
        // Collecting is part of the timed work; the last frame's batch count is reported after the
        // loop.
        batches = RenderQueue::Instance().Collect(*camera).Batches().size();
    }
    state.counters["graphics"] = box->FindAllInChildren<Graphic>().Count();
    state.counters["batches"] = batches;
}
BENCHMARK(FrameOfABusyBox)->Unit(benchmark::kMillisecond);

void HitAmongColliders(benchmark::State& state) {
    constexpr int columns = 40;
    Application app({});
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SceneObject> cell = SceneObject::Create("Cell");
        // Lays the cells out in rows of 40, each at a depth of its own. Of 1500, the last has
        // index 1499 and lands in column 19 of row 37, at depth -1499.
        cell->SetPosition(Vector3(i % columns, i / columns, -i));
        cell->Add<DiamondCollider>();
    }
    for (auto _ : state) {
        // The point is the position of cell 820, in column 20 of row 20, well inside the grid.
        benchmark::DoNotOptimize(Collider::FrontmostAt({20, 20}));
    }
}
BENCHMARK(HitAmongColliders)->Arg(1500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ostrel
