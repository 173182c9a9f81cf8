#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Holds the content server's address and the configuration in force, whose defaults mean offline play.
class MasterServer final : public Component, public SceneSingleton<MasterServer> {
    OSTREL_OBJECT(MasterServer, Component)
public:
    OSTREL_NESTED_ENUM(NoticePushType, None, EnterGame, EveryDay, FirstEnterGame);

    /// Also the document that the content server offers.
    struct Config {
        /// Set when the download failed.
        bool offline = false;
        bool enableGameServer = false;
        std::string gameServer;
        int gameServerPort = 0;
        bool versionCheck = false;
        std::string minVersion;
        std::string preferVersion;
        NoticePushType noticePushType = NoticePushType::None;
        int64_t noticeVersion = 0;
        bool enablePatchServer = false;
        List<int> patchVersions;

        OSTREL_STRUCT(offline, enableGameServer, gameServer, gameServerPort, versionCheck, minVersion, preferVersion,
                      noticePushType, noticeVersion, enablePatchServer, patchVersions)
    };

    /// When the notice board was last shown, and how often in its present version.
    struct NoticeBoardMetadata {
        DateTime lastViewTime;
        int viewCount = 0;
        int64_t noticeVersion = 0;

        OSTREL_STRUCT(lastViewTime, viewCount, noticeVersion)
    };

    /// The platform's word in the name of the configuration file.
    static constexpr std::string_view ConfigAffix = "Android";

    std::string cdnUrl;
    Config currentConfig;

private:
    void OnCreate() override { SetInstance(this); }
    void OnDisable() override { SetInstance(nullptr); }
};

} // namespace ostrel
