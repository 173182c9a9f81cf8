#pragma once

#include "engine/core/Event.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ServiceTable.h"

#include <filesystem>
#include <functional>

namespace ostrel {

class HeldFolder;
class Scene;

struct ApplicationOptions {
    /// Searched in order for resources.
    List<std::filesystem::path> assetFolders;
    /// Where saves and preferences live. It is created when missing.
    std::filesystem::path dataFolder;
    /// Must outlive the application. Null stands for the system's.
    const Clock* clock = nullptr;
    /// Fixes every random number of the run.
    std::optional<uint64_t> seed;
    /// Takes the log in place of standard error. It is called under a lock, on the thread that wrote.
    std::function<void(LogSeverity, const std::string&)> logSink;
};

/// The points of a frame at which the engine's systems work, in order. Starts, updates, routines and
/// late updates come between the first two; end-of-frame routines and destruction follow the last. `Ahead` comes only
/// at the end of a frame in which a scene that loaded in the background has taken the place of the one before, once
/// the new one has started and been laid out: there the drawing does ahead what it would do first in the next frame.
enum class FramePhase { Input, Animation, Layout, Drawing, Ahead };

/// One run of the program. It owns the clocks, the generator and every service, and turns the frames.
/// There is one at a time, and when it is gone so is everything that it held.
class Application {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    /// Gives the quit notice if it is still owed, then destroys the scene, then the services, newest first.
    ~Application();

    static bool Exists() { return current != nullptr; }

    const ApplicationOptions& Options() const { return options; }
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    /// The data folder that this copy holds, which every writer into it asks first. Any thread may use it.
    HeldFolder& HeldDataFolder() { return *heldFolder; }

    /// The wall clock, in UTC.
    DateTime Now() const { return clock.Now(); }
    FrameTime& Time() { return time; }
    Random& Rng() { return random; }
    /// What every other generator is seeded from.
    uint64_t NextSeed() { return seeds.NextBits(); }

    /// The one `T` of this run, made on first use. Also the home of what would be a static member.
    template <class T>
    T& Get() {
        return services.Get<T>();
    }
    /// Null when none has been made.
    template <class T>
    T* Find() const {
        return services.Find<T>();
    }

    Event<>& Phase(FramePhase phase) { return phases[static_cast<int>(phase)]; }
    void RunFrame();

    bool IsPaused() const { return paused; }
    void SetPaused(bool value);
    bool HasFocus() const { return focused; }
    void SetFocus(bool value);

    /// Honoured at the end of the frame.
    void RequestQuit() { quitRequested = true; }
    bool HasQuit() const { return hasQuit; }

    /// False when the log has no sink.
    bool PassToLogSink(LogSeverity severity, const std::string& line);

private:
    friend Application& App();

    void RunPhase(FramePhase phase);
    /// Readies a scene that loaded in the background for the frame that first shows it.
    void PrepareScene(Scene& scene);
    void Quit();

    static inline Application* current = nullptr;

    ApplicationOptions options;
    /// Outlives the services, whose files ask it.
    std::unique_ptr<HeldFolder> heldFolder;
    std::recursive_mutex logLock;
    SystemClock systemClock;
    const Clock& clock;
    FrameTime time;
    Random seeds;
    Random random;
    std::optional<Graveyard> graveyard;
    ServiceTable services;
    std::array<Event<>, 5> phases;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool hasQuit = false;
};

inline Application& App() {
    if (!Application::current) {
        throw InvalidOperationError("No application is running");
    }
    return *Application::current;
}

/// Gives a class the accessor `Instance()`: made on first use, owned by the application.
template <class T>
class Service {
public:
    static T& Instance() { return App().Get<T>(); }
};

} // namespace ostrel
