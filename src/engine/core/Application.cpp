#include "engine/core/Application.h"

#include "engine/io/HeldFolder.h"
#include "engine/io/Preferences.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <random>

namespace ostrel {

namespace {

uint64_t FreshSeed() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

} // namespace

Application::Application(ApplicationOptions given)
    : options(std::move(given)), clock(options.clock ? *options.clock : systemClock), time(clock),
      seeds(options.seed ? *options.seed : FreshSeed()), random(seeds.NextBits()) {
    if (current) {
        throw InvalidOperationError("An application is running already");
    }
    std::error_code ignored; // A folder that cannot be made is reported by the first write to it.
    std::filesystem::create_directories(options.dataFolder, ignored);
    heldFolder = std::make_unique<HeldFolder>(options.dataFolder);
    graveyard.emplace();
    current = this;

    // Made first, so that they go last.
    Get<RoutineScheduler>();
    Get<Scene>();
}

Application::~Application() {
    Quit();
    Get<Scene>().DestroyEverything();
    Get<RoutineScheduler>().StopAll();
    phases = {};
    do {
        graveyard->Flush();
    } while (services.DropNewest());
    graveyard.reset();
    current = nullptr;
}

void Application::RunFrame() {
    Scene& scene = Get<Scene>();
    RoutineScheduler& routines = Get<RoutineScheduler>();

    time.BeginFrame();
    RunPhase(FramePhase::Input);
    scene.RunStarts();
    routines.RunFixedSteps();

    // Starting after each stage lets a view that was made in this frame bind before it is first drawn.
    scene.RunUpdates();
    scene.RunStarts();
    routines.RunFrameStep();
    scene.RunStarts();
    scene.RunLateUpdates();
    scene.RunStarts();

    RunPhase(FramePhase::Animation);
    scene.RunStarts();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Drawing);
    routines.RunEndOfFrame();

    if (quitRequested) {
        Quit();
    } else if (scene.EndFrame()) {
        PrepareScene(scene);
    }
    graveyard->Flush();
}

// The new scene's first frame would start, bind, lay out and draw all of it at once, and show the first picture of it
// late. Done here, while the last picture of the scene before still shows, it leaves that frame what any other does.
void Application::PrepareScene(Scene& scene) {
    scene.RunStarts();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Ahead);
}

void Application::RunPhase(FramePhase phase) {
    Phase(phase).ForEach([](const CallbackBase& system) { Guarded(nullptr, [&] { Action::Call(system); }); });
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) {
        Get<Scene>().NotifyPause(value);
    }
}

void Application::SetFocus(bool value) {
    if (std::exchange(focused, value) != value) {
        Get<Scene>().NotifyFocus(value);
    }
}

void Application::Quit() {
    if (std::exchange(hasQuit, true)) {
        return;
    }
    Get<Scene>().NotifyQuit();
    if (Preferences* preferences = Find<Preferences>()) {
        preferences->Save();
        preferences->Flush();
    }
}

bool Application::PassToLogSink(LogSeverity severity, const std::string& line) {
    if (!options.logSink) {
        return false;
    }
    const std::scoped_lock guard(logLock);
    options.logSink(severity, line);
    return true;
}

} // namespace ostrel
