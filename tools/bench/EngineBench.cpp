/*
 * Measures two basic costs of the engine: telling ten handlers of a property change, and running a
 * frame over idle objects.
 */
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

struct Counter : BindableObject {
    void SetCount(int value) { SetProperty(count, value, "Count"); }

    int count = 0;
};

void NotifyTenHandlers(benchmark::State& state) {
    const auto counter = New<Counter>();
    int calls = 0;
    for (int i = 0; i < 10; ++i) {
        counter->PropertyChanged.Add([&](Object&, PropertyName name) { calls += name == "Count"; });
    }
    for (auto _ : state) {
        // A new value each time, so that each call is a real change.
        counter->SetCount(counter->count + 1);
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(NotifyTenHandlers);

/// Objects without per-frame work must cost nothing, however many there are.
void FrameOfIdleObjects(benchmark::State& state) {
    Application app({});
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject::Create("Idle")->Add<DataContext>();
    }
    // Whatever new objects do in their first frame stays out of the timing.
    app.RunFrame();
    for (auto _ : state) {
        app.RunFrame();
    }
}
// The two times should lie close together if idle objects cost nothing.
BENCHMARK(FrameOfIdleObjects)->Arg(10)->Arg(10'000);

} // namespace
} // namespace ostrel
