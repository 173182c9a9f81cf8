/*
 * Times building an application, initialising the game data in it and tearing it down again, all
 * anew in each iteration.
 */
#include "engine/platform/Folders.h"
#include "gamedata/GameDataSet.h"

#include <benchmark/benchmark.h>

namespace ostrel {
namespace {

void LoadTheWholeDataSet(benchmark::State& state) {
    for (auto _ : state) {
        const Application app({.assetFolders = FindAssetFolders()});
        GameDataSet::Instance().Init();
    }
}
BENCHMARK(LoadTheWholeDataSet)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
