#pragma once

#include "startup/services/MasterServer.h"
#include "startup/tasks/StartupTask.h"

namespace ostrel {

/// The step for the server configuration and the notice board. The game ships without a content server, so starting
/// it fetches nothing and the configuration keeps its defaults.
class DownloadConfigTask final : public StartupTask {
    OSTREL_OBJECT(DownloadConfigTask, StartupTask)
public:
    void StartTask() override { Finish(); }

    /// Downloads the configuration. Any failure only marks the present one as offline.
    Routine DoWork();
    /// Whether the notice board is to be shown now; if so, the showing is recorded.
    static bool ProcessNotice(MasterServer::NoticePushType type, int64_t version);

private:
    std::string configUri = "config/serverConfig_{0}.json";
};

} // namespace ostrel
