#include "../../tests/support/Board.h"
#include "Figures.h"
#include "Profiler.h"
#include "client/panels/tourists/TouristViewModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/camera/VisitCameraAnimController.h"
#include "client/tilemap/NavHuman.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/items/AnteroomTileMapItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Folders.h"
#include "engine/platform/ThreadTime.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SharedAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <unistd.h>

namespace ostrel {
namespace {

constexpr int crowdedCount = 1500;
/// As many as a young zoo has, on the same map.
constexpr int sparseCount = 150;
/// The crowd and as many again three times over, put where the camera does not see them.
constexpr int overflowingCount = 6000;
constexpr int side = 40;
constexpr Vec2PosInt corner{-10, -20};
/// Where the items beyond the crowd lie: the map's columns left of it, far from every view of the benches, or round
/// it, as a grown zoo spreads, in a square about the crowd that no view of the benches reaches the edge of.
enum class Overflow { FarColumns, AllRound };
constexpr Vec2PosInt farCorner{-60, -60};
constexpr Vec2PosInt farSize{40, 120};
constexpr int roundSide = 100;
constexpr Vec2PosInt roundCorner = corner - Vec2PosInt((roundSide - side) / 2, (roundSide - side) / 2);
/// Each of the rows from here up begins with three like items, clear of the clouds.
constexpr Vec2PosInt firstMerge{23, -4};
constexpr int mergeCount = 7;
/// A late zoo's staff and the ferry of visitors that its open blocks draw: 3 to 6 a block, over the four blocks of
/// the aviary and three of the lion rock.
constexpr int keeperCount = 6;
constexpr int touristCount = 30;
/// Runs frames until the game scene is the one loaded. A scene that fails to load (a binary older than its assets)
/// ends the bench with the errors it logged, rather than leaving it waiting for ever.
template <class RunFrame>
void UntilInTheZoo(const RunFrame& runFrame) {
    constexpr int mostFrames = 60 * 60;
    for (int frame = 0; Scene::Instance().Name() != "Game"; ++frame) {
        if (frame == mostFrames) {
            std::fputs("The zoo never loaded: see the errors above.\n", stderr);
            std::exit(1);
        }
        runFrame();
    }
}
/// The ticket booth, where the island has it, and its four cells.
constexpr Vec2PosInt booth{32, -16};

/// A line of /proc/self/status, such as "VmRSS" (what this process holds in memory now) or "VmHWM" (the most it
/// has held), in megabytes.
double StatusMegabytes(std::string_view field) {
    const std::optional<std::string> status = ReadFile("/proc/self/status");
    for (const std::string& line : Split(status.value_or(""), "\n")) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return ParseFloat(Trim(ReplaceAll(line.substr(field.size() + 1), "kB", ""))).value_or(0) / 1024;
        }
    }
    return 0;
}

/// Since the kernel started this process, in whole hundredths of a second.
double SecondsSinceLaunch() {
    // The start is the 22nd field, and the name in brackets before it may hold spaces.
    const std::string stat = ReadFile("/proc/self/stat").value_or("");
    const List<std::string> fields = Split(stat.substr(stat.rfind(')') + 2), " ");
    const double start = ParseFloat(fields.HasIndex(19) ? fields[19] : "").value_or(0) / sysconf(_SC_CLK_TCK);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec * 1e-9 - start;
}

std::string ItemFor(Vec2PosInt cell) {
    const Vec2PosInt place = cell - firstMerge;
    if (place.x >= 0 && place.x < 3 && place.y >= 0 && place.y < mergeCount) {
        return place.y % 2 == 0 ? "ZX_ShiZi_L1" : "ZX_KaoLa_L1";
    }
    const std::array chains = {"ZX_YingWu_L{0}", "TY_JinBi_L{0}", "SC_XiangJiao_L{0}", "TY_KuoJianLing_L{0}"};
    return Format(chains[App().Rng().Range(0, chains.size())], App().Rng().Range(1, 4));
}

/// The cells for the items beyond the crowd, in the order that they are filled. Those all round leave out `seen`.
List<Vec2PosInt> OverflowCells(Overflow overflow, const std::function<bool(Vec2PosInt)>& seen) {
    List<Vec2PosInt> cells;
    if (overflow == Overflow::FarColumns) {
        for (int i = 0; i < farSize.x * farSize.y; ++i) {
            cells.Add(farCorner + Vec2PosInt(i % farSize.x, i / farSize.x));
        }
        return cells;
    }
    const auto inCrowd = [](Vec2PosInt cell) {
        const Vec2PosInt place = cell - corner;
        return place.x >= 0 && place.x < side && place.y >= 0 && place.y < side;
    };
    const auto atBooth = [](Vec2PosInt cell) {
        const Vec2PosInt place = cell - booth;
        return place.x >= 0 && place.x < 2 && place.y >= 0 && place.y < 2;
    };
    // The cells of one colour of a chessboard first, then the others, so that the items spread over all of it.
    for (const int colour : {0, 1}) {
        for (int i = 0; i < roundSide * roundSide; ++i) {
            const Vec2PosInt cell = roundCorner + Vec2PosInt(i % roundSide, i / roundSide);
            if (!inCrowd(cell) && !atBooth(cell) && !seen(cell) && std::abs(cell.x + cell.y) % 2 == colour) {
                cells.Add(cell);
            }
        }
    }
    return cells;
}

/// Puts `itemCount` items on the map: those of the merges first, then the rest of the rows in order, and those beyond
/// the crowd where `overflow` says.
void Crowd(ZooMapItemData& map, int itemCount, Overflow overflow, const std::function<bool(Vec2PosInt)>& seen) {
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
        if (map.ZooInitEntitys.Count() < std::min(itemCount, crowdedCount) && !isMergeRow(cell)) {
            map.ZooInitEntitys.Add({cell, ItemFor(cell)});
        }
    }
    for (const Vec2PosInt cell : OverflowCells(overflow, seen)) {
        if (map.ZooInitEntitys.Count() == itemCount) {
            break;
        }
        cells.Add(cell);
        map.ZooInitEntitys.Add({cell, ItemFor(cell)});
    }
    for (const Row<ZooMapFogItemData>& fog : map.MapFogs) {
        const_cast<ZooMapFogItemData&>(*fog).Blocks.Clear();
    }
    for (const Vec2PosInt cell :
         {booth, booth + Vec2PosInt::Right, booth + Vec2PosInt::Down, booth + Vec2PosInt::Right + Vec2PosInt::Down}) {
        cells.Add(cell);
    }
    // Every keeper of the story, and a second head keeper, along the path beside the meadow.
    const ZooTouristInitHuman first = map.ZooTouristInitHumans.Last();
    for (const char* keeper : {"SYY_Ben", "SYY_Katherine", "SYY_Oliver", "SYY_Peter"}) {
        const Vec3Pos step{1.5f * map.ZooTouristInitHumans.Count(), -0.75f * map.ZooTouristInitHumans.Count(), 0};
        map.ZooTouristInitHumans.Add({{first.Pos.x + step.x - 1.5f, first.Pos.y + step.y + 0.75f, 0}, keeper});
    }
}

/// A player past the tutorial with the aviary full, three blocks of the lion rock open, every cloud lifted and the
/// ferry at the pier. It must come before the game starts.
void ProvideLateZoo() {
    ProvidePlayerPastTutorial();
    const auto quoted = [](std::string_view text) { return '"' + std::string(text) + '"'; };
    const auto joined = [](const List<std::string>& parts) { return "{" + Join(parts, ", ") + "}"; };
    List<std::string> items;
    List<std::string> animals;
    List<std::string> zones;
    int64_t instanceID = 1;
    const std::array blockNames = {"One", "Two", "Three", "Four"};
    for (const auto& [zone, chain, blocks] : {std::tuple{"Zone_1", "ZX_YingWu_L", 4}, {"Zone_2", "ZX_ShiZi_L", 3}}) {
        List<std::string> fields = {R"("ItemID": )" + quoted(zone), R"("ExpandLevel": )" + std::to_string(blocks)};
        for (int block = 1; block <= blocks; ++block, ++instanceID) {
            const std::string id = std::to_string(instanceID);
            items.Add(quoted(id) + R"(: {"InstanceID": )" + id + R"(, "ItemID": ")" + chain +
                      std::to_string(4 + block) + R"(", "IsStatic": true, "DisplayData": {"stringValue": ")" + zone +
                      R"(", "intValue": )" + std::to_string(block) + "}}");
            animals.Add(quoted(id) + R"(: {"InstanceID": )" + id + "}");
            fields.Add(quoted(std::string("Block") + blockNames[block - 1] + "Entity") + ": " + id);
        }
        zones.Add(quoted(zone) + ": " + joined(fields));
    }
    List<std::string> fogs;
    for (int fog = 1; fog <= 17; ++fog) {
        const std::string name = quoted("Fog_" + std::to_string(fog));
        fogs.Add(name + R"(: {"ItemID": )" + name + R"(, "Unlock": true})");
    }
    const std::string id = std::to_string(instanceID);
    items.Add(quoted(id) + R"(: {"InstanceID": )" + id + R"(, "ItemID": "CJ_Reception", "IsStatic": true, )" +
              R"("TilePos": {"x": )" + std::to_string(booth.x) + R"(, "y": )" + std::to_string(booth.y) + "}}");
    const std::string inventory = R"("inventory": {"TileMapItems": )" + joined(items) + R"(, "AnimalTileMapItems": )" +
                                  joined(animals) + R"(, "AnteroomTileMapItems": {)" + quoted(id) +
                                  R"(: {"InstanceID": )" + id +
                                  R"(, "RemainCount": 8, "NextVisit": "2020-01-01T00:00:00"}}})";
    const std::string state =
        R"("state": {"DisplayZoneItems": )" + joined(zones) + R"(, "LockFogStates": )" + joined(fogs) + ", ";
    constexpr std::string_view path = "Data/Local/NewUserData";
    const std::string player = ReplaceAll(*Resources::Instance().ReadText(path), R"("inventory": {})", inventory);
    Resources::Instance().Provide(path, ReplaceAll(player, R"("state": {)", state));
}

/// Those who have come ashore, whether they are walking or looking at an animal.
int TouristsAshore() {
    int ashore = 0;
    for (const Ref<NavHuman>& walker : Scene::Instance().Root().FindAllInChildren<NavHuman>()) {
        ashore += walker->Node().Children().First()->Active() ? 1 : 0;
    }
    return ashore;
}

/// What a bench plays on.
struct Zoo {
    /// That of the map's camera; none keeps the game's own.
    float cameraSize = 0;
    int itemCount = crowdedCount;
    Overflow overflow = Overflow::FarColumns;
    /// The cells that a view of the bench may reach, which those all round leave out.
    std::function<bool(Vec2PosInt)> seen = [](Vec2PosInt) { return false; };
    /// Whether the ferry's visitors have come ashore, or still wait at the pier.
    bool visitorsIn = true;
    /// What is painted goes to the screen, as the window puts it there, which only memory needs.
    bool drawn = false;
    /// A new player on the island as it ships, at the opening's first line, in place of the crowded zoo.
    bool opening = false;
};

/// The whole game, on a map with an item on nearly every cell.
class CrowdedGame {
public:
    explicit CrowdedGame(Zoo zoo)
        : zoo(zoo), app({.assetFolders = FindAssetFolders(),
                         .dataFolder = folder.Location(),
                         .clock = &clock,
                         .seed = 1,
                         .logSink = &ShowErrors}) {
        if (!zoo.opening) {
            ProvideMap([&](ZooMapItemData& map) { Crowd(map, zoo.itemCount, zoo.overflow, zoo.seen); });
            ProvideLateZoo();
        }
        Scene::Instance().LoadNow("Boot");
        UntilInTheZoo([this] { Frame(); });
        if (zoo.opening) {
            UntilTheFirstLine();
        }
        Rest(120);
        if (zoo.visitorsIn) {
            LetTheVisitorsIn();
        }
        if (zoo.cameraSize > 0) {
            TileMapGridRoot::Instance()->mapCamera->SetSize(zoo.cameraSize);
        }
        Graphics::Instance().Screenshot();
        drawCalls = Graphics::Instance().DrawCallCount();
    }

    /// In the first frame drawn, of the map with the main menu over it.
    int DrawCalls() const { return drawCalls; }
    /// False when the zoo lacks its keepers or its visitors.
    bool IsLate() const {
        return BagManager::Instance().HumanTileMapItemModels()->Count() == keeperCount &&
               TouristsAshore() == (zoo.visitorsIn ? touristCount : 0);
    }

    /// Our own share of a frame, in seconds: all but the calls into the graphics driver.
    double Frame() {
        clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
        const double start = ThreadSeconds();
        app.RunFrame();
        for (const Ref<Camera>& camera : Camera::All()) {
            RenderQueue::Instance().Collect(*camera);
        }
        const double seconds = ThreadSeconds() - start;
        // Reading the picture back waits for it, as the window's swap does, so the driver frees the buffers of what
        // it has drawn. Half a second of frames holds few new pictures, and drawing is slow without a graphics card.
        if (zoo.drawn && ++frames % drawnFrame == 0) {
            Graphics::Instance().Screenshot();
        }
        return seconds;
    }

    /// Gives the longest of the frames.
    double Rest(int frames) {
        double longest = 0;
        for (int i = 0; i < frames; ++i) {
            longest = std::max(longest, Frame());
        }
        return longest;
    }

    /// Until every picture that has been loaded is painted, so that what follows pays only for its own.
    void RestUntilPainted() {
        while (PaintAhead::Instance().IsBusy()) {
            Frame();
            PaintAhead::Instance().Finish();
        }
    }

    /// Presses and lets go in the middle of an object of the interface, and gives the longest frame from the press
    /// until what it opened has come to rest.
    double Tap(const SceneObject& target) {
        const Ref<LayoutRect> rect = target.Find<LayoutRect>();
        Input::Instance().FeedMouseMove(rect->LocalToScreen(rect->LocalRect().Center()));
        Input::Instance().FeedMouseButton(true);
        const double press = Frame();
        Input::Instance().FeedMouseButton(false);
        return std::max(press, Rest(90));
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
    /// Until the opening's first line of the story shows.
    void UntilTheFirstLine() {
        const auto shown = [] {
            return Scene::Instance().Root().FindAllInChildren<Text>().Any([](const Ref<Text>& text) {
                return text->IsRunning() && text->GetText().starts_with("Ostrel Zoo. Aunt Mo");
            });
        };
        for (int second = 0; second < 60 && !shown(); ++second) {
            Rest(60);
        }
    }

    /// As a player does from the booth's box, then waits until the last of them has come ashore, and brings the
    /// camera back from its sweep over the pier.
    void LetTheVisitorsIn() {
        const Ref<SceneObject> camera = &TileMapGridRoot::Instance()->mapCamera->Node();
        const Vector3 place = camera->Position();
        TouristViewModel::Instance()->CurAnteroomTileMapItemModel()->OpenCommand();
        for (int second = 0; second < 60 && TouristsAshore() < touristCount; ++second) {
            Rest(60);
        }
        VisitCameraAnimController::Instance()->Stop();
        camera->SetPosition(place);
        Rest(2);
    }

    static void ShowErrors(LogSeverity severity, const std::string& line) {
        if (severity == LogSeverity::Error) {
            std::puts(line.c_str());
        }
    }

    static constexpr int drawnFrame = 30;

    Zoo zoo;
    int frames = 0;
    TemporaryFolder folder;
    ManualClock clock;
    Application app;
    int drawCalls = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Frames of a drag that circles a cell, picked up beside the merges. A profiler can be told to count only these, by
/// this function's name.
[[gnu::noinline]] std::vector<double> Drag(CrowdedGame& game, int frames) {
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
    CrowdedGame game({.cameraSize = static_cast<float>(state.range(0))});
    if (!game.IsLate()) {
        return state.SkipWithError("the zoo lacks its keepers or its visitors");
    }
    NoteFigure("draw_calls", game.DrawCalls(), "calls");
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
BENCHMARK(DragOverACrowdedMap)->Arg(4)->Arg(9)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Each growth is measured over so many rounds.
constexpr int growthRounds = 9;

/// The median drag frame in the widest view on a map of `more` items over that on one of `fewer`. A round plays both
/// games one after the other, the order turned from one round to the next, and its growth is that of its two games'
/// median frames; the figure is the median of the rounds'. A machine that runs a stretch of games slower, as one
/// with other work on its cores does for seconds at a time, slows both games of a round and moves that round's growth
/// little, where it would move the median of one map's games. `look` is told of each game before its drag, and may
/// refuse it with the reason. Gives the growth and the fuller map's median frame; none when a game was refused.
struct Growth {
    double ratio;
    double fullerFrame;
};
std::optional<Growth> GrowthOverRounds(benchmark::State& state, int fewer, int more,
                                       const std::function<const char*(CrowdedGame&, int items)>& look,
                                       Overflow overflow = Overflow::FarColumns,
                                       const std::function<bool(Vec2PosInt)>& seen = {}) {
    std::map<int, std::vector<double>> medians;
    std::vector<double> growths;
    for (int round = 0; round < growthRounds; ++round) {
        const std::array order = round % 2 == 0 ? std::array{fewer, more} : std::array{more, fewer};
        for (const int items : order) {
            CrowdedGame game({.cameraSize = 9, .itemCount = items, .overflow = overflow, .seen = seen});
            if (const char* refused = look(game, items)) {
                state.SkipWithError(refused);
                return std::nullopt;
            }
            // A profiler that counts frames counts those of the fuller map.
            CountFrames(items == more);
            const std::vector<double> frames = Drag(game, 600);
            CountFrames(false);
            if (frames.empty()) {
                state.SkipWithError("nothing was picked up");
                return std::nullopt;
            }
            medians[items].push_back(Median(frames));
        }
        growths.push_back(medians[more].back() / medians[fewer].back());
    }
    const Growth growth{Median(growths), Median(medians[more])};
    state.counters["fewer ms"] = 1000 * Median(medians[fewer]);
    state.counters["more ms"] = 1000 * growth.fullerFrame;
    return growth;
}

/// The median drag frame in the widest view, on a crowded map over that on a young zoo's.
void GrowthOfADragFrame(benchmark::State& state) {
    const auto look = [](CrowdedGame& game, int) {
        return game.IsLate() ? nullptr : "the zoo lacks its keepers or its visitors";
    };
    for (auto _ : state) {
        if (const std::optional<Growth> growth = GrowthOverRounds(state, sparseCount, crowdedCount, look)) {
            state.SetIterationTime(growth->fullerFrame);
            NoteFigure("frame_growth", growth->ratio, "x");
        }
    }
}
BENCHMARK(GrowthOfADragFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The triangles that the map's camera draws.
size_t TrianglesInView() {
    return RenderQueue::Instance().Collect(*TileMapGridRoot::Instance()->mapCamera).Indices().size() / 3;
}

/// Whether a cell of the square all round the crowd lies near what the widest view of the drags shows, as a game of
/// the crowd alone places its camera.
std::function<bool(Vec2PosInt)> NearTheWidestView() {
    CrowdedGame game({.cameraSize = 9});
    const Ref<TileMapGridRoot> map = TileMapGridRoot::Instance();
    // An item stands taller than its cell.
    constexpr float margin = 1;
    const Rect view = map->mapCamera->View();
    const Rect near{view.min - Vector2(margin, margin), view.max + Vector2(margin, margin)};
    std::vector<bool> seen(roundSide * roundSide);
    for (int i = 0; i < roundSide * roundSide; ++i) {
        const Vector3 center = map->EntityCellCenter(roundCorner + Vec2PosInt(i % roundSide, i / roundSide));
        seen[i] = near.Contains(Vector2(center.x, center.y));
    }
    return [seen](Vec2PosInt cell) {
        const Vec2PosInt place = cell - roundCorner;
        return seen[place.y * roundSide + place.x];
    };
}

/// The median drag frame in the widest view, with the crowd and as many items again three times over out of view,
/// over that with the crowd alone: the worse of the two ways of laying those out of view, far off or all round.
void GrowthOfADragFrameOutOfView(benchmark::State& state) {
    std::map<int, size_t> triangles;
    double moreTriangles = 0;
    const auto look = [&](CrowdedGame& game, int items) {
        if (!game.IsLate() || BagManager::Instance().TileMapItemModels()->Count() < items) {
            return "the zoo lacks its keepers, its visitors or its items";
        }
        triangles[items] = TrianglesInView();
        return static_cast<const char*>(nullptr);
    };
    for (auto _ : state) {
        std::optional<Growth> worst;
        const std::function<bool(Vec2PosInt)> nearTheView = NearTheWidestView();
        for (const Overflow overflow : {Overflow::FarColumns, Overflow::AllRound}) {
            const std::optional<Growth> growth =
                GrowthOverRounds(state, crowdedCount, overflowingCount, look, overflow, nearTheView);
            if (!growth) {
                return;
            }
            const char* name = overflow == Overflow::FarColumns ? "far growth" : "round growth";
            state.counters[name] = growth->ratio;
            const double more =
                static_cast<double>(triangles[overflowingCount]) - static_cast<double>(triangles[crowdedCount]);
            moreTriangles = std::max(moreTriangles, more);
            if (!worst || growth->ratio > worst->ratio) {
                worst = growth;
            }
        }
        state.SetIterationTime(worst->fullerFrame);
        NoteFigure("offscreen_growth", worst->ratio, "x");
    }
    state.counters["triangles"] = static_cast<double>(triangles[crowdedCount]);
    state.counters["more triangles"] = moreTriangles;
}
BENCHMARK(GrowthOfADragFrameOutOfView)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The frames from the release that do the work of a merge: its rules, pushes and views, then the figure of its
/// result and the effects.
constexpr int servingFrames = 3;

/// Gives the longest of the frames that serve a merge. A profiler can be told to count only these, by `CountFrames`
/// or by this function's name.
[[gnu::noinline]] double ServeMerge(CrowdedGame& game) {
    CountFrames(true);
    const double longest = game.Rest(servingFrames);
    CountFrames(false);
    return longest;
}

/// The longest frame from the release until the result has appeared.
void MergeOnACrowdedMap(benchmark::State& state) {
    CrowdedGame game({.cameraSize = 4});
    if (!game.IsLate()) {
        return state.SkipWithError("the zoo lacks its keepers or its visitors");
    }
    Vec2PosInt row = firstMerge;
    std::vector<double> merges;
    for (auto _ : state) {
        const int before = BagManager::Instance().TileMapItemModels()->Count();
        game.PickUp(row);
        game.PointAt(row + Vec2PosInt::Right);
        game.Rest(20);
        Input::Instance().FeedMouseButton(false);
        const double serving = ServeMerge(game);
        merges.push_back(std::max(serving, game.Rest(30 - servingFrames)));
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
/// From the launch of this process to the first frame of the zoo, which takes input, started as the program starts
/// and drawn as its window draws, on the game's data in `folder` from the moment `start` on. `provide` gives the game
/// what it is to start from before the first scene loads. The game's clock moves a frame at a time as fast as frames
/// are made, so the loading screen's own waits cost only their frames. The figure is the main thread's processor
/// time, which leaves out the threads on which the graphics driver fills pixels where there is no graphics card, and
/// the time that a busy machine makes it wait; the clock's time is given beside it. It must run in a process of its
/// own.
void TimeTheStart(benchmark::State& state, const Path& folder, DateTime start, const std::function<void()>& provide,
                  const std::string& figure) {
    double seconds = 0;
    double wall = 0;
    for (auto _ : state) {
        ManualClock clock(start);
        Font::CheckInstalled();
        // Without a display the window is one that shows nothing, as the program's is when asked for that.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Window window({"Ostrel Zoo", {1280, 720}});
        Application app({.assetFolders = FindAssetFolders(), .dataFolder = folder, .clock = &clock});
        window.ReportSize();
        Mixer::Instance().OpenSpeakers();
        provide();
        Scene::Instance().LoadNow("Boot");
        const auto runFrame = [&] {
            clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
            app.RunFrame();
            Graphics::Instance().DrawFrame();
        };
        // Up to the zoo's first frame.
        UntilInTheZoo(runFrame);
        runFrame();
        seconds = ThreadSeconds();
        wall = SecondsSinceLaunch();
        state.SetIterationTime(seconds);
    }
    NoteFigure(figure + "_ms", 1000 * seconds, "ms");
    NoteFigure(figure + "_wall_ms", 1000 * wall, "ms");
}

/// The start of the bench's own crowded zoo, as a new game.
void StartFromLaunch(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto provide = [] {
        ProvideMap([&](ZooMapItemData& map) { Crowd(map, crowdedCount, Overflow::FarColumns, {}); });
        ProvideLateZoo();
    };
    TimeTheStart(state, folder.Location(), ManualClock().Now(), provide, "start");
}
BENCHMARK(StartFromLaunch)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Copies the game saved by the driver in the folder that `OSTREL_LATE_SAVE` names into `folder`, and gives the moment
/// just after the driver's clock when it quit, on which the game saved; none, skipping the benchmark, without them.
std::optional<DateTime> CopyTheLateSave(benchmark::State& state, const TemporaryFolder& folder) {
    const char* saved = std::getenv("OSTREL_LATE_SAVE");
    if (!saved) {
        state.SkipWithError("OSTREL_LATE_SAVE names no data folder");
        return std::nullopt;
    }
    std::filesystem::copy(saved, folder.Location(), std::filesystem::copy_options::recursive);
    const std::optional<DateTime> end = DateTime::Parse(ReadFile(folder.Location() / "driver-clock").value_or(""));
    if (!end) {
        state.SkipWithError("the folder holds no driver-clock");
        return std::nullopt;
    }
    return *end + TimeSpan::FromSeconds(1);
}

/// The start of a game saved by the driver in the folder that `OSTREL_LATE_SAVE` names (`scripts/bench relaunch` has
/// it play to the 30th mission), on a copy of it, with the clock just after the driver's when it quit.
void StartOfALateSave(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::optional<DateTime> start = CopyTheLateSave(state, folder);
    if (!start) {
        return;
    }
    TimeTheStart(
        state, folder.Location(), *start, [] {}, "relaunch_start");
}
BENCHMARK(StartOfALateSave)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A plain program for the reference draw: the picture, blended, and nothing more.
constexpr std::string_view plainShader = "void main() { result = texture(pages[0], uv); }";

/// Seconds of the clock that drawing something and reading back what was drawn takes, which waits until the driver
/// has painted it.
double TimeDrawing(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A frame of the zoo of the save that `OSTREL_LATE_SAVE` names, as the graphics driver paints it, counted in
/// full-screen textured quads of a plain program, blended, drawn in the same run. Run with one painting thread, as
/// `scripts/bench relaunch` does, it tells what the driver spends on a frame where there is no graphics card.
void RasterOfALateSave(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::optional<DateTime> start = CopyTheLateSave(state, folder);
    if (!start) {
        return;
    }
    ManualClock clock(*start);
    Application app({.assetFolders = FindAssetFolders(), .dataFolder = folder.Location(), .clock = &clock});
    const auto frame = [&] {
        clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
        app.RunFrame();
    };
    Scene::Instance().LoadNow("Boot");
    UntilInTheZoo(frame);
    for (int i = 0; i < 120; ++i) {
        frame();
    }
    Graphics& graphics = Graphics::Instance();
    const Bitmap shot = graphics.Screenshot();

    Resources::Instance().Provide("Shaders/BenchPlain", std::string(plainShader), ".frag");
    const Material plain("BenchPlain");
    const Vector2 screen = Screen::Instance().Size();
    const auto picture = New<RenderTarget>(screen.x, screen.y);
    picture->SetPixels(shot);
    const auto target = New<RenderTarget>(screen.x, screen.y);
    constexpr int quads = 8;
    constexpr int rounds = 9;
    const auto drawQuads = [&](int count) {
        for (int i = 0; i < count; ++i) {
            graphics.Pass(*picture, *target, &plain);
        }
        graphics.ReadPixels(*target);
    };
    // The rounds take turns, so that a machine that is busier for a while slows the frame and the quads alike.
    for (auto _ : state) {
        std::vector<double> frames;
        std::vector<double> nones;
        std::vector<double> somes;
        for (int round = 0; round < rounds; ++round) {
            frames.push_back(TimeDrawing([&] { graphics.Screenshot(); }));
            nones.push_back(TimeDrawing([&] { drawQuads(0); }));
            somes.push_back(TimeDrawing([&] { drawQuads(quads); }));
        }
        const double frameSeconds = Median(frames);
        const double none = Median(nones);
        const double quad = (Median(somes) - none) / quads;
        state.SetIterationTime(frameSeconds);
        state.counters["frame ms"] = 1000 * frameSeconds;
        state.counters["quad ms"] = 1000 * quad;
        NoteFigure("raster_layers", (frameSeconds - none) / quad, "quads");
    }
}
BENCHMARK(RasterOfALateSave)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What opens each panel in play: a button of the main menu, or a tap on the ticket booth. The visitors' boxes are
/// those that let the ferry's visitors in, so they open before the visitors have come.
struct PanelButton {
    std::string_view path;
    bool beforeVisitors = false;
};
constexpr std::array<PanelButton, 12> panelButtons = {{{"Buttons/Visitors/Place/Button", true},
                                                       {"booth", true},
                                                       {"Buttons/Tree/Place/Button"},
                                                       {"Buttons/Orders/Place/Button"},
                                                       {"Buttons/Feed/Place/Button"},
                                                       {"Buttons/Handbook/Place/Button"},
                                                       {"Buttons/Mail/Place/Button"},
                                                       {"Buttons/Daily/Place/Button"},
                                                       {"Missions/Viewport/Content/*/Mission"},
                                                       {"Tools/Settings"},
                                                       {"Tools/Stars"},
                                                       {"HeartExtras/Shop/AddHearts"}}};

/// Below the main menu, where "*" is the first child.
Ref<SceneObject> FindInMenu(std::string_view path) {
    Ref<SceneObject> found = Scene::Instance().Root().FindChild("Interface/Canvas/MainMenu");
    for (const std::string& name : Split(path, "/")) {
        if (!found) {
            break;
        }
        found = name != "*"                   ? found->FindChild(name)
                : found->Children().IsEmpty() ? nullptr
                                              : found->Children().First();
    }
    return found;
}

/// The longest frame in opening each panel for the first time, each in a game of its own: from the press on its
/// button until it has come to rest.
void FirstOpeningOfPanels(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        for (const auto& [button, beforeVisitors] : panelButtons) {
            CrowdedGame game({.visitorsIn = !beforeVisitors});
            if (!game.IsLate()) {
                return state.SkipWithError("the zoo lacks its keepers or its visitors");
            }
            double longest = 0;
            game.RestUntilPainted();
            if (button == "booth") {
                const double start = ThreadSeconds();
                TouristViewModel::Instance()->CurAnteroomTileMapItemModel()->ClickBubbleCommand();
                const double click = ThreadSeconds() - start + game.Frame();
                longest = std::max(click, game.Rest(90));
            } else if (const Ref<SceneObject> target = FindInMenu(button)) {
                longest = game.Tap(*target);
            } else {
                std::printf("The main menu has no %s\n", std::string(button).c_str());
                return state.SkipWithError("a button is missing");
            }
            const std::string box = MessageBoxManager::Instance()->CurrentOpenMSG();
            if (box.empty()) {
                std::printf("%s opened nothing\n", std::string(button).c_str());
                return state.SkipWithError("a button opened nothing");
            }
            NoteFigure(Format("open_{0}_ms", box), 1000 * longest, "ms");
            worst = std::max(worst, longest);
        }
    }
    state.SetIterationTime(worst);
    NoteFigure("panel_open_ms", 1000 * worst, "ms");
}
BENCHMARK(FirstOpeningOfPanels)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What a triangle of the shared atlas shows, told by its texture coordinates, which mark glyphs and plain colours.
std::string_view KindOfTriangle(const DrawList& list, int firstIndex) {
    const auto batch = std::ranges::find_if(list.Batches(), [&](const DrawList::Batch& each) {
        return firstIndex >= each.firstIndex && firstIndex < each.firstIndex + each.indexCount;
    });
    if (batch != list.Batches().end() && batch->texture) {
        return "textures of their own";
    }
    const Vector2 uv = list.Vertices()[list.Indices()[firstIndex]].uv;
    if (uv.y >= SharedAtlas::CoordinateStep - 0.5f) {
        return "glyphs";
    }
    const Rect white = SharedAtlas::Instance().White();
    return uv == white.min ? "plain colour" : "pictures";
}

/// The kind of picture that a renderer's pixels are counted under, by its type and the name of its object; for a canvas
/// by what its triangle shows.
std::string_view KindOfPicture(std::string_view type, std::string_view name, std::string_view shows) {
    static const std::map<std::string_view, std::string_view> tileMaps{
        {"GroundBase", "ground tiles"}, {"Lawn", "lawn"},          {"PathEdges", "path edges"}, {"Paths", "paths"},
        {"Clouds", "clouds"},           {"Shallows", "the shore"}, {"Foam", "the shore"},       {"Shore", "the shore"},
        {"Waves", "the shore"},         {"Pier", "the shore"},     {"Plants", "plants"}};
    if (type == "TileMap") {
        const auto kind = tileMaps.find(name);
        return kind != tileMaps.end() ? kind->second : "other tiles";
    }
    if (type == "Canvas") {
        return shows == "glyphs" ? "text" : shows == "plain colour" ? "plain colours, shades among them" : "panels";
    }
    if (type == "SkeletonRenderer") {
        return "walkers";
    }
    return name == "Shadow" ? "shadows" : "items and buildings";
}

/// Prints where the pixels of the last screenshot went, `painted` being what it painted over the screen: for each
/// kind of renderer and the name of its object, and for a canvas its glyphs, plain colours and pictures, the pixels
/// that they hold over those of the screen; then the same by kind of picture. What they hold but was not painted is a
/// shade over the screen, drawn as a dimming of what lies under it.
void PrintPaintedByKind(std::string_view scene, double painted) {
    std::map<std::string, double> byRenderer;
    std::map<std::string_view, double> byKind;
    const Vector2 screen = Screen::Instance().Size();
    const double screenPixels = static_cast<double>(screen.x) * screen.y;
    for (const Ref<Camera>& camera : Camera::All()) {
        const DrawList& list = RenderQueue::Instance().Collect(*camera);
        const Vector2 pixels = camera->PixelSize();
        RenderQueue::Instance().ForEachDrawn(*camera, [&](Renderer& renderer, const DrawList::Range& range) {
            std::string name = renderer.Node().Name();
            std::erase_if(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            const std::string_view type = renderer.GetType().Name();
            const std::string kind = Format("{0} {1}", type, name);
            if (!Cast<Canvas>(&renderer)) {
                const double held = list.PaintedPixels(pixels, range) / screenPixels;
                byRenderer[kind] += held;
                byKind[KindOfPicture(type, name, "")] += held;
                return;
            }
            for (uint32_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
                const std::string_view shows = KindOfTriangle(list, static_cast<int>(i));
                const double held = list.PaintedPixels(pixels, {0, 0, i, 3}) / screenPixels;
                byRenderer[Format("{0}, {1}", kind, shows)] += held;
                byKind[KindOfPicture(type, name, shows)] += held;
            }
        });
    }
    const auto printLargest = [&](std::string_view what, const auto& shares) {
        std::vector<std::pair<double, std::string>> byShare;
        for (const auto& [kind, share] : shares) {
            byShare.emplace_back(share, std::string(kind));
        }
        std::sort(byShare.rbegin(), byShare.rend());
        for (const auto& [share, kind] : byShare) {
            if (share >= 0.005) {
                std::printf("%s %s %.3f %s\n", std::string(what).c_str(), std::string(scene).c_str(), share,
                            kind.c_str());
            }
        }
    };
    printLargest("painted", byRenderer);
    double held = 0;
    for (const auto& [kind, share] : byKind) {
        held += share;
    }
    byKind["shades dimming what lies under them, held but not painted"] = held - painted;
    printLargest("kind", byKind);
}

/// The pixels that a screenshot paints over those of the screen, counted from what it draws, and where they went.
double PaintedPerPixel(std::string_view scene) {
    Graphics::Instance().Screenshot();
    const double painted = Graphics::Instance().PaintedPerPixel();
    PrintPaintedByKind(scene, painted);
    return painted;
}

/// What a frame paints over each pixel of the screen: at the opening's first line, on the crowded zoo, and on it with
/// the orders' box open.
void PaintedArea(benchmark::State& state) {
    for (auto _ : state) {
        {
            CrowdedGame opening({.visitorsIn = false, .opening = true});
            NoteFigure("painted_per_pixel_opening", PaintedPerPixel("opening"), "x");
        }
        CrowdedGame game({});
        if (!game.IsLate()) {
            return state.SkipWithError("the zoo lacks its keepers or its visitors");
        }
        NoteFigure("painted_per_pixel_zoo", PaintedPerPixel("zoo"), "x");
        game.RestUntilPainted();
        game.Tap(*FindInMenu("Buttons/Orders/Place/Button"));
        if (MessageBoxManager::Instance()->CurrentOpenMSG().empty()) {
            return state.SkipWithError("the orders' box did not open");
        }
        NoteFigure("painted_per_pixel_box", PaintedPerPixel("box"), "x");
    }
}
BENCHMARK(PaintedArea)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The most that a crowded zoo holds while the visitors come ashore and an item is dragged about and let go, over
/// what a window that has drawn one empty frame holds. The game draws as it goes, so pictures go to the device soon
/// after they are painted.
void MemoryOfACrowdedMap(benchmark::State& state) {
    double empty = 0;
    double most = 0;
    for (auto _ : state) {
        {
            Application app({.assetFolders = FindAssetFolders()});
            Graphics::Instance().Screenshot();
            empty = StatusMegabytes("VmRSS");
        }
        CrowdedGame game({.cameraSize = 9, .drawn = true});
        Drag(game, 300);
        Input::Instance().FeedMouseButton(false);
        game.Rest(120);
        most = StatusMegabytes("VmHWM");
        state.counters["empty MB"] = empty;
    }
    state.counters["MB"] = most - empty;
    NoteFigure("peak_rss_mb", most - empty, "MB");
}
BENCHMARK(MemoryOfACrowdedMap)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(MergeOnACrowdedMap)->Iterations(mergeCount)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrel
