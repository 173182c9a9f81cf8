/*
 * Runs the application on a manual clock that moves only when told to. RunFrames, RunFor and
 * RunUntil all come down to Skip, which advances the clock, runs one frame and then throws if an
 * unannounced error was logged. Launch and Shut bracket the application's life, and Shut leaves
 * the clock's time in the data folder, from which the next Game's constructor takes up. Launch
 * must come before any frame is run.
 */
#include "Game.h"

#include "engine/io/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scene.h"

#include <iostream>
#include <sys/stat.h>

namespace ostrel::driver {

namespace {

/// In the data folder: where the driver's clock stood when it last quit.
constexpr std::string_view clockFileName = "driver-clock";

DateTime LastWritten(const Path& file) {
    struct stat status {};
    // The result of stat is not needed: for a missing file the zeroed status stands, which dates
    // it to 1970.
    stat(file.c_str(), &status);
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(status.st_mtime));
}

/// Files that are newer than the driver's last run were saved by the game itself, on the real clock.
DateTime EndOfLastRun(const Path& dataFolder) {
    const Path clockFile = dataFolder / clockFileName;
    // Without a readable clock file the search starts from the earliest date, and files in the
    // folder then count as newer than it.
    DateTime end = DateTime::Parse(ReadFile(clockFile).value_or("")).value_or(DateTime::Min());
    // With an error code the iterator's constructor does not throw for a folder that cannot be
    // opened; the loop then has nothing to visit.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder, ignored)) {
        if (entry.is_regular_file() && LastWritten(entry) > LastWritten(clockFile)) {
            end = std::max(end, LastWritten(entry));
        }
    }
    return end;
}

} // namespace

Game::Game(Options given) : random(given.seed), options(std::move(given)) {
    if (options.dataFolder.empty()) {
        options.dataFolder = temporary.emplace().Location();
    }
    options.assetFolders.AddRange(FindAssetFolders());
    // Time must not run backwards for a saved game, so the clock starts at least a second after
    // the last run's end, even if that run had skipped days ahead.
    clock.SetNow(std::max(clock.Now(), EndOfLastRun(options.dataFolder) + TimeSpan::FromSeconds(1)));
    if (!options.frameTimes.empty()) {
        frameTimes.emplace(options.frameTimes);
    }
}

Game::~Game() {
    // Shut is used here and not Quit, whose checks throw.
    Guarded(nullptr, [this] { Shut(); });
}

void Game::Launch() {
    if (frameTimes) {
        // Comes before the application is built, so that building it counts towards the launch's
        // time.
        frameTimes->Launching();
    }
    const auto sink = [this](LogSeverity severity, const std::string& line) { OnLog(severity, line); };
    // Each launch gets the next seed, so a run can be repeated while its launches differ: seed 7
    // gives 7, then 8, then 9.
    application.emplace(
        ApplicationOptions{options.assetFolders, options.dataFolder, &clock, options.seed + launches++, sink});
    Screen::Instance().SetSize(options.size);
    if (!options.newPlayer.empty()) {
        const OptionalString text = ReadFile(options.newPlayer);
        if (!text) {
            throw Failure(Format("there is no file {0}", options.newPlayer.string()));
        }
        // Has to be in place before the scene below is loaded, and needs the application that was
        // just built.
        Resources::Instance().Provide("Data/Local/NewUserData", *text);
    }
    Scene::Instance().LoadNow(options.scene);
    RunFrames();
}

void Game::Quit() {
    Shut();
    errors.RequireNoSurprise();
    if (Object::LiveCount() != 0) {
        throw Failure(Format("{0} objects outlived the application", Object::LiveCount()));
    }
}

void Game::Shut() {
    if (application) {
        application.reset();
        // Written after the application is gone, so that what it saves on its way out is not newer
        // than this file and does not move EndOfLastRun.
        WriteFileAtomically(options.dataFolder / clockFileName, clock.Now().ToString());
    }
}

void Game::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Skip(FrameLength);
    }
}

void Game::RunFor(double seconds) {
    // The condition never holds, so the time alone ends the run.
    RunUntil([] { return false; }, seconds);
}

void Game::Skip(TimeSpan span) {
    // The clock moves even when the game has quit and no frame runs; otherwise RunUntil could wait
    // forever.
    clock.Advance(span);
    if (!application->HasQuit()) {
        frameTimes ? frameTimes->Run(*application, span) : application->RunFrame();
    }
    errors.RequireNoSurprise();
}

bool Game::RunUntil(const std::function<bool()>& holds, double seconds) {
    const DateTime end = clock.Now() + TimeSpan::FromSeconds(seconds);
    while (!holds()) {
        // The condition is tested before the time, so it gets a last look after the final frame.
        // Frames are whole: 0.02 s takes two of them.
        if (clock.Now() >= end) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void Game::Resize(Vector2 size) {
    options.size = size;
    Screen::Instance().SetSize(size);
    RunFrames();
}

void Game::OnLog(LogSeverity severity, const std::string& line) {
    // Only errors reach Note, and an announced one is printed only in verbose mode.
    const bool isAnnounced = severity == LogSeverity::Error && errors.Note(line);
    if (severity == LogSeverity::Warning) {
        errors.NoteWarning(line);
    }
    if (options.verbose || (severity != LogSeverity::Info && !isAnnounced)) {
        std::cerr << EnumName(severity) << ": " << line << '\n';
    }
}

} // namespace ostrel::driver
