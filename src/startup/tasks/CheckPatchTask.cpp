#include "startup/tasks/CheckPatchTask.h"

#include "engine/net/Device.h"
#include "startup/services/BundleManager.h"
#include "startup/services/MasterServer.h"

namespace ostrel {

OSTREL_REFLECT(CheckPatchTask) {
    OSTREL_FIELDS(bundleUri, currentPatchVersion, messageBoxName, enableDebug);
}

Routine CheckPatchTask::CheckBundles() {
    BundleManager::Instance().logMode = BundleManager::LogMode::JustErrors;
    if (const OptionalString patch = PatchAddress()) {
        co_await InitializeManager(*patch);
    }
    if (!successFlag) {
        BundleManager::Instance().Reset();
        co_await InitializeManager(BundleManager::LocalAddress());
    }
    if (successFlag) {
        Trace("The bundles are open.");
        Finish();
    } else {
        Trace("The local bundles could not be opened.");
        OpenFatalBox(messageBoxName, "数据错误", "游戏资源错误\n请重新安装游戏！", "确定");
    }
}

OptionalString CheckPatchTask::PatchAddress() const {
    const MasterServer& server = *MasterServer::Instance();
    const MasterServer::Config& config = server.currentConfig;
    const bool offered = config.enablePatchServer && config.patchVersions.Contains(currentPatchVersion);
    if (!offered || !Device::IsNetworkReachable()) {
        return std::nullopt;
    }
    return Format("{0}/{1}/v{2}/", server.cdnUrl, bundleUri, currentPatchVersion);
}

Routine CheckPatchTask::InitializeManager(std::string address) {
    BundleManager& bundles = BundleManager::Instance();
    if (address.empty()) {
        Trace("Initialize Manager with development mode.");
        bundles.SetDevelopmentServer();
    } else {
        Trace(Format("Initialize Manager. url={0}", address));
        bundles.SetSourceAddress(address);
    }
    co_await bundles.Initialize();
    successFlag = bundles.HasManifest();
}

void CheckPatchTask::Trace(const std::string& line) const {
    if (enableDebug) {
        Log::Info(line);
    }
}

} // namespace ostrel
