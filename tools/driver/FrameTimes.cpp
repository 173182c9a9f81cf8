/*
 * Measures one frame at a time and writes a line for those that both begin and end in the zoo.
 * Launching resets the state for a launch; Run then notes what is open, runs and draws the frame,
 * reads the clocks again and lets Describe compare the screen with what was noted. The processor
 * time comes from the thread's own clock, while the monotonic seconds serve only to place the
 * frame. The flag inZoo carries over from one Run to the next and decides whether a frame counts.
 */
#include "FrameTimes.h"

#include "Play.h"
#include "Script.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/platform/ThreadTime.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Scene.h"
#include "server/link/LocalServer.h"
#include "server/link/ServerManager.h"

namespace ostrel::driver {

namespace {

/// The clock that a profiler stamps its samples with (`perf record -k CLOCK_MONOTONIC`).
double MonotonicSeconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::string OpenBox() {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    return boxes ? boxes->CurrentOpenMSG() : "";
}

std::string TopPanel() {
    const Ref<ScreenManagerEx> screens = ScreenManagerEx::Instance();
    return screens ? screens->GetPeekStateName() : "";
}

/// "box X opens" or "box X closes", by what was open before the frame and after it; with `sayStill` also "box X".
std::string Change(std::string_view kind, const std::string& before, const std::string& after, bool sayStill) {
    // When one name gives way to another, only the opening is told: from A to B yields "box B
    // opens", with no word that A closed.
    if (before == after) {
        return after.empty() || !sayStill ? "" : Format("{0} {1}", kind, after);
    }
    return after.empty() ? Format("{0} {1} closes", kind, before) : Format("{0} {1} opens", kind, after);
}

/// The requests that the server ran, each name once with how often and how long in all.
std::string Served() {
    const Ref<ServerManager> manager = ServerManager::Instance();
    const Ref<LocalServer> server = manager ? Cast<LocalServer>(manager->ServerInstance()) : nullptr;
    if (!server) {
        return "";
    }
    OrderedSet<std::string_view> names;
    Dictionary<std::string_view, std::pair<int, std::chrono::steady_clock::duration>> totals;
    for (const LocalServer::Served& request : server->LastServed()) {
        names.Add(request.name);
        // A name's first request creates its entry with a count of 0 and no time, so the sums need
        // no special first case.
        auto& [count, time] = totals[request.name];
        ++count;
        time += request.time;
    }
    List<std::string> requests;
    for (const std::string_view name : names) {
        const auto& [count, time] = totals[name];
        const std::chrono::duration<double, std::milli> milliseconds = time;
        // Three requests of 0.5 ms under one name come out as "name x3 1.50 ms"; a single one
        // leaves out the count.
        requests.Add(count == 1 ? Format("{0} {1:F2} ms", name, milliseconds.count())
                                : Format("{0} x{1} {2:F2} ms", name, count, milliseconds.count()));
    }
    return Join(requests, ", ");
}

} // namespace

FrameTimes::FrameTimes(const Path& path) : file(path) {
    // A file that could not be opened stops the run here, since later writes to the stream would
    // be dropped silently.
    if (!file) {
        throw Failure(Format("cannot write {0}", path.string()));
    }
}

void FrameTimes::Launching() {
    inZoo = false;
    firstAfterLaunch = true;
    // The counter is still 0 at the first launch, so that one starts at 0 on the thread's clock
    // and takes in what ran before it; later launches start from the present reading.
    launchStart = launches++ == 0 ? 0 : ThreadSeconds();
}

void FrameTimes::Run(Application& application, TimeSpan jump) {
    // This is still the answer of the frame before. A frame that enters the zoo is therefore not
    // counted, and neither is one that leaves it or quits.
    const bool counted = inZoo;
    const std::string boxBefore = OpenBox();
    const std::string panelBefore = TopPanel();
    const double start = ThreadSeconds();
    const double began = MonotonicSeconds();
    const double diskBefore = DiskWaitSeconds();
    application.RunFrame();
    // As the window draws: the lists of triangles, and the pictures that they show for the first time.
    for (const Ref<Camera>& camera : Camera::All()) {
        RenderQueue::Instance().Collect(*camera);
    }
    // The clocks are read before any text is built, so the cost of describing and writing the line
    // stays out of this frame's numbers.
    const double seconds = ThreadSeconds() - start;
    const double ended = MonotonicSeconds();
    const double disk = DiskWaitSeconds() - diskBefore;
    inZoo = !application.HasQuit() && Scene::Instance().Name() == "Game";
    if (!counted && inZoo) {
        // Kept for the line of the next frame, which reports it as the zoo's first.
        zooStartMs = 1000 * seconds;
    }
    if (counted && inZoo) {
        // The exchange clears the mark at the first counted frame, so one line in each launch
        // carries the launch's times.
        const bool first = std::exchange(firstAfterLaunch, false);
        if (first) {
            // The sum of start and seconds is the thread's clock at the end of this frame. With a
            // launch at 2 s, a start of 5 s and a frame of 0.02 s, this gives 3020 ms.
            launchMs = 1000 * (start + seconds - launchStart);
        }
        file << Format("{0:F3}\t{1}\t{2}\t{3:F6}\t{4:F6}\t{5:F3}\n", 1000 * seconds,
                       App().Now().ToString("dd HH:mm:ss"), Describe(jump, boxBefore, panelBefore, first), began, ended,
                       1000 * disk);
    }
}

std::string FrameTimes::Describe(TimeSpan jump, const std::string& boxBefore, const std::string& panelBefore,
                                 bool first) const {
    List<std::string> parts;
    if (first) {
        parts.Add(Format("first after a launch, whose first of the zoo took {0:F3} ms, {1:F3} ms from the launch",
                         zooStartMs, launchMs));
    }
    // Steps of up to a second go unmentioned, which covers the ordinary sixtieth; a skip of 90 s
    // reads "90 s later".
    if (jump > TimeSpan::FromSeconds(1)) {
        parts.Add(Format("{0:F0} s later", jump.TotalSeconds()));
    }
    parts.Add(Format("mission {0}", CurrentMission()));
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->InTutorial()) {
        parts.Add(Format("step {0}", tutorial->GetCurrentTutorial()->stepType));
    }
    // The frame has run by now, so asking again gives the state after it. A box is named for as
    // long as it stays open, a panel only when it changes.
    parts.Add(Change("box", boxBefore, OpenBox(), true));
    parts.Add(Change("panel", panelBefore, TopPanel(), false));
    if (const int painted = PaintAhead::Instance().PaintedThisFrame(); painted > 0) {
        parts.Add(Format("{0} painted", painted));
    }
    parts.Add(Served());
    // Change and Served return an empty text when there is nothing to tell; dropping those keeps
    // stray separators out of the line.
    return Join(parts.Where([](const std::string& part) { return !part.empty(); }), "; ");
}

} // namespace ostrel::driver
