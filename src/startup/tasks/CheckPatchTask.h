#pragma once

#include "engine/core/Strings.h"
#include "startup/tasks/StartupTask.h"

namespace ostrel {

/// Opens the game's bundles: those of the patch server where it offers this build's patch, or else the local ones.
class CheckPatchTask final : public StartupTask {
    OSTREL_OBJECT(CheckPatchTask, StartupTask)
public:
    void StartTask() override { StartRoutine(CheckBundles()); }

private:
    Routine CheckBundles();
    /// None when there is no patch to be had.
    OptionalString PatchAddress() const;
    /// Without an address it turns to the development server.
    Routine InitializeManager(std::string address);
    void Trace(const std::string& line) const;

    /// The folder of the bundles on the content server.
    std::string bundleUri;
    int currentPatchVersion = 100;
    std::string messageBoxName;
    bool enableDebug = false;
    bool successFlag = false;
};

} // namespace ostrel
