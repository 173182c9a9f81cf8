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

/// The saves take a lock of their own on the data folder, but only once the game is well under way.
FolderLock ClaimForThisCopy(const Path& dataFolder) {
    const Path marker = dataFolder / ".running";
    std::error_code error;
    create_directories(marker, error);
    if (error) {
        throw IoError(Format("The game cannot save in {0}: {1}.", dataFolder.string(), error.message()));
    }
    try {
        return FolderLock(marker);
    } catch (const IoError&) {
        throw IoError(Format("Another copy of the game is using {0}.", dataFolder.string()));
    }
}

int Play(const CommandLine& line) {
    ApplicationOptions options{.assetFolders = line.extraAssetFolders,
                               .dataFolder = line.dataFolder.empty() ? UserDataFolder("ostrel-zoo") : line.dataFolder};
    options.assetFolders.AddRange(FindAssetFolders());
    Font::CheckInstalled();
    const FolderLock claim = ClaimForThisCopy(options.dataFolder);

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
