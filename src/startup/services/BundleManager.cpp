/*
 * Finds the folder of the game's own bundles, and loads a manifest from disk or from the web,
 * parsing it in ReadManifest either way.
 */
#include "startup/services/BundleManager.h"

#include "engine/net/HttpRequest.h"
#include "framework/utility/JsonExtension.h"

namespace ostrel {

namespace {

constexpr std::string_view bundleFolder = "Bundles/";
constexpr const char* manifestName = "Manifest.json";

} // namespace

std::string BundleManager::LocalAddress() {
    const List<Path>& folders = App().Options().assetFolders;
    const int index = folders.IndexWhere([](const Path& folder) {
        // With an error code to fill, the check returns false instead of throwing, so a folder
        // that cannot be examined is passed over.
        std::error_code ignored;
        return std::filesystem::exists(folder / bundleFolder, ignored);
    });
    // When no folder matches, the index -1 becomes 0 and the first folder is taken, so the list
    // must not be empty.
    return folders[std::max(index, 0)] / bundleFolder;
}

Routine BundleManager::Initialize() {
    // The old manifest goes first, because a failed download or parse below does not touch the
    // field.
    Reset();
    const std::string address = sourceAddress + manifestName;
    if (!HttpRequest::IsWebAddress(address)) {
        Guarded(nullptr, [&] { ReadManifest(ReadFile(address).value_or("")); });
        co_return;
    }
    const Ref<HttpRequest> request = HttpRequest::Get(address);
    co_await request;
    if (request->Failed()) {
        Log::Error("Failed to download the bundle manifest: {0}", request->Error());
    } else {
        ReadManifest(request->Body());
    }
}

void BundleManager::ReadManifest(const std::string& json) {
    try {
        manifest = JsonExtension::FromJson<std::optional<Manifest>>(json);
    } catch (const DataError& error) {
        Log::Error("Invalid bundle manifest: {0}", error.what());
    }
    if (manifest && logMode == LogMode::All) {
        Log::Info("Found {0} bundles", manifest->bundles.Count());
    }
}

} // namespace ostrel
