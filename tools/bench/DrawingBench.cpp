#include "engine/animation/SkeletonViews.h"
#include "engine/io/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/paint/RecipeBook.h"
#include "engine/render/paint/RecipePainter.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

/// An application with a camera and a few sprites to scatter.
class Stage {
public:
    Stage() : app({.assetFolders = FindAssetFolders(), .seed = 1}) {
        Resources::Instance().Provide("Sprites/Bench",
                                      R"({"Bench0": "🦁", "Bench1": "🌳", "Bench2": "🥚", "Bench3": [
            "<ellipse cx='48' cy='82' rx='32' ry='10' opacity='0.2'/>",
            {"emoji": "🦜", "size": 80, "hue": 90, "outline": {}}]})");
        camera = SceneObject::Create("Camera")->Add<Camera>();
    }

    /// A depth of its own, and `parts` sprites in a group.
    Ref<SceneObject> AddItem(int parts, bool inView) {
        const Vector2 place = camera->View().PointAt({app.Rng().Range(0.0f, 1.0f), app.Rng().Range(0.0f, 1.0f)});
        const Ref<SceneObject> item = SceneObject::Create("Item");
        item->SetPosition({place.x + (inView ? 0 : 100), place.y, place.y});
        if (parts > 1) {
            item->Add<SortingGroup>();
        }
        for (int i = 0; i < parts; ++i) {
            SceneObject& node = i == 0 ? *item : *SceneObject::Create("Part", item.Get());
            node.Add<SpriteRenderer>()->SetSprite(Sprite::Find(Format("Bench{0}", app.Rng().Range(0, 4))));
        }
        return item;
    }

    /// Our own share of a frame: all but the calls into the graphics driver.
    void Measure(benchmark::State& state, const List<Ref<SceneObject>>& moving) {
        Graphics::Instance().Screenshot();
        state.counters["draw calls"] = Graphics::Instance().DrawCallCount();
        for (auto _ : state) {
            for (const Ref<SceneObject>& item : moving) {
                item->SetLocalRotation(item->LocalRotation() + 1);
            }
            app.RunFrame();
            RenderQueue::Instance().Collect(*camera);
        }
    }

private:
    Application app;
    Weak<Camera> camera;
};

void TwoThousandSprites(benchmark::State& state) {
    Stage stage;
    List<Ref<SceneObject>> moving;
    for (int i = 0; i < 2000; ++i) {
        const Ref<SceneObject> item = stage.AddItem(1, true);
        if (i < state.range(0)) {
            moving.Add(item);
        }
    }
    stage.Measure(state, moving);
}
BENCHMARK(TwoThousandSprites)->ArgName("moving")->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

/// 300 items of four sprites are in view; those that are not should cost next to nothing.
void MapOfItems(benchmark::State& state) {
    constexpr int inView = 300;
    Stage stage;
    for (int i = 0; i < inView + state.range(0); ++i) {
        stage.AddItem(4, i < inView);
    }
    stage.Measure(state, {});
}
BENCHMARK(MapOfItems)->ArgName("outOfView")->Arg(0)->Arg(1200)->Arg(6000)->Unit(benchmark::kMillisecond);

/// 100 walking figures are in view; those that are not should cost next to nothing.
void Crowd(benchmark::State& state) {
    constexpr int inView = 100;
    Stage stage;
    const std::string rig = Resources::Instance().ListFiles("Skeleton/Tourists").First();
    for (int i = 0; i < inView + state.range(0); ++i) {
        stage.AddItem(0, i < inView)->Add<SkeletonRenderer>()->SetRig(Resources::Instance().Load<Rig>(rig), "Walk");
    }
    stage.Measure(state, {});
}
BENCHMARK(Crowd)->ArgName("outOfView")->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The device's share too, which without a graphics card is most of it.
void ScreenshotOfItems(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 400; ++i) {
        stage.AddItem(1, true);
    }
    Graphics::Instance().Screenshot();
    for (auto _ : state) {
        Graphics::Instance().Screenshot();
    }
}
BENCHMARK(ScreenshotOfItems)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// What the first sight of a sprite costs.
void PaintOneRecipe(benchmark::State& state) {
    Stage stage;
    const SpriteRecipe recipe = RecipeBook::Instance().Read("Bench3");
    for (auto _ : state) {
        benchmark::DoNotOptimize(PaintRecipe(recipe));
    }
}
BENCHMARK(PaintOneRecipe)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
