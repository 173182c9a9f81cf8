#include "../../tests/support/Board.h"
#include "Figures.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Folders.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <unistd.h>

namespace ostrel {
namespace {

constexpr int crowdedCount = 1500;
/// As many as a young zoo has, on the same map.
constexpr int sparseCount = 150;
constexpr int side = 40;
constexpr Vec2PosInt corner{-10, -20};
/// Each of the rows from here up begins with three like items, clear of the clouds.
constexpr Vec2PosInt firstMerge{23, -4};
constexpr int mergeCount = 7;

/// What this process holds in memory now, in megabytes.
double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Processor time, which a busy machine disturbs less than it does the clock.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

std::string ItemFor(Vec2PosInt cell) {
    const Vec2PosInt place = cell - firstMerge;
    if (place.x >= 0 && place.x < 3 && place.y >= 0 && place.y < mergeCount) {
        return place.y % 2 == 0 ? "ZX_ShiZi_L1" : "ZX_KaoLa_L1";
    }
    const std::array chains = {"ZX_YingWu_L{0}", "TY_JinBi_L{0}", "SC_XiangJiao_L{0}", "TY_KuoJianLing_L{0}"};
    return Format(chains[App().Rng().Range(0, chains.size())], App().Rng().Range(1, 4));
}

/// Puts `itemCount` items on the map: those of the merges first, then the rest of the rows in order.
void Crowd(ZooMapItemData& map, int itemCount) {
    List<Vec2PosInt>& cells = map.PutableAreas.First().PutableTiles;
    cells.Clear();
    map.ZooInitEntitys.Clear();
    map.BlockedArea.Clear();
    for (int i = 0; i < side * side; ++i) {
        cells.Add(corner + Vec2PosInt(i % side, i / side));
    }
    const auto isMergeRow = [](Vec2PosInt cell) {
        const Vec2PosInt place = cell - firstMerge;
        return place.x >= 0 && place.x < 5 && place.y >= 0 && place.y < mergeCount;
    };
    for (const Vec2PosInt cell : cells.Where(isMergeRow)) {
        map.ZooInitEntitys.Add({cell, ItemFor(cell)});
    }
    for (const Vec2PosInt cell : cells) {
        if (map.ZooInitEntitys.Count() < itemCount && !isMergeRow(cell)) {
            map.ZooInitEntitys.Add({cell, ItemFor(cell)});
        }
    }
    for (const Row<ZooMapFogItemData>& fog : map.MapFogs) {
        const_cast<ZooMapFogItemData&>(*fog).Blocks.Clear();
    }
}

/// The whole game, on a map with an item on nearly every cell.
class CrowdedGame {
public:
    explicit CrowdedGame(float cameraSize, int itemCount = crowdedCount)
        : app({.assetFolders = FindAssetFolders(),
               .dataFolder = folder.Location(),
               .clock = &clock,
               .seed = 1,
               .logSink = &ShowErrors}) {
        ProvideMap([&](ZooMapItemData& map) { Crowd(map, itemCount); });
        ProvidePlayerPastTutorial();
        const double launch = ThreadSeconds();
        Scene::Instance().LoadNow("Boot");
        while (Scene::Instance().Name() != "Game") {
            Frame();
        }
        startSeconds = ThreadSeconds() - launch;
        Rest(120);
        TileMapGridRoot::Instance()->mapCamera->SetSize(cameraSize);
        Graphics::Instance().Screenshot();
        drawCalls = Graphics::Instance().DrawCallCount();
    }

    /// In the first frame drawn, of the map with the main menu over it.
    int DrawCalls() const { return drawCalls; }
    /// Our own processor time from the start scene to the game's, whose first frame takes input. The clock that
    /// the frames move on skips the waits of the loading screen.
    double StartSeconds() const { return startSeconds; }

    /// Our own share of a frame, in seconds: all but the calls into the graphics driver.
    double Frame() {
        clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
        const double start = ThreadSeconds();
        app.RunFrame();
        for (const Ref<Camera>& camera : Camera::All()) {
            RenderQueue::Instance().Collect(*camera);
        }
        return ThreadSeconds() - start;
    }

    /// Gives the longest of the frames.
    double Rest(int frames) {
        double longest = 0;
        for (int i = 0; i < frames; ++i) {
            longest = std::max(longest, Frame());
        }
        return longest;
    }

    void PointAt(Vec2PosInt cell, Vector2 pixels = {}) {
        const Ref<TileMapGridRoot> map = TileMapGridRoot::Instance();
        Input::Instance().FeedMouseMove(map->mapCamera->WorldToScreen(map->EntityCellCenter(cell)) + pixels);
    }

    void PickUp(Vec2PosInt cell) {
        PointAt(cell);
        Input::Instance().FeedMouseButton(true);
        Frame();
        PointAt(cell, {20, 0});
        Frame();
    }

private:
    static void ShowErrors(LogSeverity severity, const std::string& line) {
        if (severity == LogSeverity::Error) {
            std::puts(line.c_str());
        }
    }

    TemporaryFolder folder;
    ManualClock clock;
    Application app;
    int drawCalls = 0;
    double startSeconds = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Frames of a drag that circles a cell, picked up beside the merges.
std::vector<double> Drag(CrowdedGame& game, int frames) {
    game.PickUp(firstMerge + Vec2PosInt(4, 3));
    if (!TileMapGridRoot::Instance()->DragEntity()) {
        return {};
    }
    float angle = 0;
    std::vector<double> seconds;
    for (int i = 0; i < frames; ++i) {
        angle += 0.05f;
        game.PointAt(firstMerge + Vec2PosInt(3, 3), Vector2(std::cos(angle), std::sin(angle)) * 180);
        seconds.push_back(game.Frame());
    }
    return seconds;
}

/// Notes the mean, the 99th percentile and the longest of frame times given in seconds, in milliseconds.
void NoteFrames(const std::string& name, std::vector<double> seconds) {
    if (seconds.empty()) {
        return;
    }
    std::sort(seconds.begin(), seconds.end());
    double total = 0;
    for (const double frame : seconds) {
        total += frame;
    }
    const auto p99 = static_cast<size_t>(0.99 * static_cast<double>(seconds.size() - 1));
    NoteFigure(name + "_frame_ms", 1000 * total / static_cast<double>(seconds.size()), "ms");
    NoteFigure(name + "_frame_p99_ms", 1000 * seconds[p99], "ms");
    NoteFigure(name + "_frame_max_ms", 1000 * seconds.back(), "ms");
}

/// The drag frames of the last run in each view, by the camera's size, for the percentile over them all.
std::map<int64_t, std::vector<double>>& DragFramesByView() {
    static std::map<int64_t, std::vector<double>> frames;
    return frames;
}

/// The argument is the camera's size.
void DragOverACrowdedMap(benchmark::State& state) {
    CrowdedGame game(state.range(0));
    NoteFigure("draw_calls", game.DrawCalls(), "calls");
    NoteFigure("start_ms", 1000 * game.StartSeconds(), "ms");
    game.PickUp(firstMerge + Vec2PosInt(4, 3));
    if (!TileMapGridRoot::Instance()->DragEntity()) {
        return state.SkipWithError("nothing was picked up");
    }
    float angle = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        angle += 0.05f;
        game.PointAt(firstMerge + Vec2PosInt(3, 3), Vector2(std::cos(angle), std::sin(angle)) * 180);
        frames.push_back(game.Frame());
        state.SetIterationTime(frames.back());
    }
    DragFramesByView()[state.range(0)] = frames;
    std::vector<double> all;
    for (const auto& [view, viewFrames] : DragFramesByView()) {
        all.insert(all.end(), viewFrames.begin(), viewFrames.end());
    }
    std::sort(all.begin(), all.end());
    NoteFigure("frame_p99_ms", 1000 * all[static_cast<size_t>(0.99 * static_cast<double>(all.size() - 1))], "ms");
    NoteFrames(state.range(0) > 4 ? "drag_wide" : "drag", std::move(frames));
}
BENCHMARK(DragOverACrowdedMap)->Arg(4)->Arg(9)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The median drag frame in the widest view, on a crowded map over that on a young zoo's.
void GrowthOfADragFrame(benchmark::State& state) {
    double medians[2] = {};
    for (auto _ : state) {
        int i = 0;
        for (const int items : {sparseCount, crowdedCount}) {
            CrowdedGame game(9, items);
            medians[i++] = Median(Drag(game, 600));
        }
        state.SetIterationTime(medians[1]);
    }
    NoteFigure("frame_growth", medians[1] / medians[0], "x");
}
BENCHMARK(GrowthOfADragFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The longest frame from the release until the result has appeared.
void MergeOnACrowdedMap(benchmark::State& state) {
    CrowdedGame game(4);
    Vec2PosInt row = firstMerge;
    std::vector<double> merges;
    for (auto _ : state) {
        const int before = BagManager::Instance().TileMapItemModels()->Count();
        game.PickUp(row);
        game.PointAt(row + Vec2PosInt::Right);
        game.Rest(20);
        Input::Instance().FeedMouseButton(false);
        merges.push_back(game.Rest(30));
        state.SetIterationTime(merges.back());
        if (BagManager::Instance().TileMapItemModels()->Count() >= before) {
            return state.SkipWithError("nothing merged");
        }
        game.Rest(60);
        row += Vec2PosInt::Up;
    }
    NoteFigure("first_merge_frame_ms", 1000 * merges.front(), "ms");
    NoteFrames("merge", std::move(merges));
}
/// The most that a crowded zoo holds while an item is dragged about on it and let go, over what an empty window holds.
void MemoryOfACrowdedMap(benchmark::State& state) {
    double empty = 0;
    double most = 0;
    for (auto _ : state) {
        {
            Application app({.assetFolders = FindAssetFolders()});
            Graphics::Instance().Screenshot();
            empty = ResidentMegabytes();
        }
        CrowdedGame game(9);
        const auto note = [&] { most = std::max(most, ResidentMegabytes()); };
        note();
        Drag(game, 300);
        note();
        Input::Instance().FeedMouseButton(false);
        game.Rest(120);
        note();
    }
    state.counters["MB"] = most - empty;
    NoteFigure("peak_rss_mb", most - empty, "MB");
}
BENCHMARK(MemoryOfACrowdedMap)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(MergeOnACrowdedMap)->Iterations(mergeCount)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
