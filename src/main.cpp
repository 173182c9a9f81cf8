#include "client/presentation/localization/Localization.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "engine/scene/Scene.h"

#include <cstdio>

namespace ostrel {
namespace {

constexpr const char* title = "Ostrel Zoo";
constexpr std::string_view firstScene = "Boot";

/// Says in a window, and on standard error, why the game cannot start with its data folder: a player who starts it
/// from a desktop sees no standard error.
[[noreturn]] void Refuse(const ApplicationOptions& options, int text, const std::string& reason = {}) {
    std::string title;
    std::string message;
    {
        const TemporaryFolder scratch;
        const Application words({.assetFolders = options.assetFolders, .dataFolder = scratch.Location()});
        title = Localized(TranslationID::Start_CannotSaveTitle);
        message = Localized(text, options.dataFolder.string(), reason);
    }
    ShowMessageWindow(title, message);
    throw IoError(message);
}

/// The saves take a lock of their own on the data folder, but only once the game is well under way.
FolderLock ClaimForThisCopy(const ApplicationOptions& options) {
    const Path marker = options.dataFolder / ".running";
    std::error_code error;
    create_directories(marker, error);
    if (error == std::errc::not_a_directory || error == std::errc::file_exists) {
        Refuse(options, TranslationID::Start_FileInPlace);
    }
    if (error) {
        Refuse(options, TranslationID::Start_CannotSave, error.message());
    }
    // The saves' own lock stays with a copy whose data folder was made again while it ran, where no marker is.
    try {
        const FolderLock saves(options.dataFolder);
    } catch (const IoError&) {
        Refuse(options, TranslationID::Start_HeldByAnother);
    }
    // A folder that can be read but not written would let the game start, play and save nothing.
    try {
        WriteFileAtomically(marker / "written", OSTREL_VERSION);
    } catch (const IoError& failure) {
        Refuse(options, TranslationID::Start_CannotSave, failure.Reason());
    }
    try {
        return FolderLock(marker);
    } catch (const IoError&) {
        Refuse(options, TranslationID::Start_HeldByAnother);
    }
}

int Play(const CommandLine& line) {
    ApplicationOptions options{.assetFolders = line.extraAssetFolders,
                               .dataFolder = line.dataFolder.empty() ? UserDataFolder("ostrel-zoo") : line.dataFolder};
    options.assetFolders.AddRange(FindAssetFolders());
    Font::CheckInstalled();
    const FolderLock claim = ClaimForThisCopy(options);

    Window window({title, line.size, line.fullscreen});
    Application application(std::move(options));
    window.ReportSize();
    Mixer::Instance().OpenSpeakers();
    if (!Scene::Instance().LoadNow(line.scene.empty() ? firstScene : line.scene)) {
        return EXIT_FAILURE;
    }
    window.Run();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace ostrel

int main(int count, char** arguments) {
    try {
        const auto line = ostrel::CommandLine::Parse(count, arguments, ostrel::title, OSTREL_VERSION);
        return line.exitCode ? *line.exitCode : ostrel::Play(line);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
