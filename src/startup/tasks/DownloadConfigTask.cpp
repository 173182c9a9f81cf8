#include "startup/tasks/DownloadConfigTask.h"

#include "engine/net/HttpRequest.h"
#include "framework/logging/EngineLogger.h"
#include "framework/utility/TimeUtility.h"
#include "server/state/save/SaveFolder.h"
#include "server/state/save/SaveHelper.h"

namespace ostrel {

namespace {

using NoticeRecord = MasterServer::NoticeBoardMetadata;

const EngineLogger logger("DownloadConfigTask");

std::optional<MasterServer::Config> ConfigIn(const HttpRequest& reply) {
    if (reply.Failed()) {
        logger.Warn("Failed to download config.{0}", reply.Error());
        return std::nullopt;
    }
    if (reply.Body().empty()) {
        logger.Warn("Invalid config.");
        return std::nullopt;
    }
    try {
        return JsonExtension::FromJson<std::optional<MasterServer::Config>>(reply.Body());
    } catch (const DataError&) {
        logger.Error("Invalid config.");
        return std::nullopt;
    }
}

bool IsDue(MasterServer::NoticePushType type, int64_t version, const NoticeRecord& record) {
    const bool isNew = version != record.noticeVersion;
    switch (type) {
    case MasterServer::NoticePushType::EnterGame:
        return true;
    case MasterServer::NoticePushType::EveryDay:
        return isNew || !TimeUtility::IsSameDay(record.lastViewTime, TimeUtility::Now());
    case MasterServer::NoticePushType::FirstEnterGame:
        return isNew || record.viewCount == 0;
    default:
        return false;
    }
}

} // namespace

OSTREL_REFLECT(DownloadConfigTask) {
    OSTREL_FIELDS(configUri);
}

Routine DownloadConfigTask::DoWork() {
    const Ref<MasterServer> server = MasterServer::Instance();
    const std::string address = Format("{0}/{1}", server->cdnUrl, Format(configUri, MasterServer::ConfigAffix));
    logger.Info("Download config from {0}", address);
    const Ref<HttpRequest> request = HttpRequest::Get(address);
    co_await request;

    if (const std::optional<MasterServer::Config> config = ConfigIn(*request)) {
        logger.Info("Download config success. config={0}", JsonExtension::ToJson(*config));
        server->currentConfig = *config;
    } else {
        server->currentConfig.offline = true;
    }
    Finish();
}

bool DownloadConfigTask::ProcessNotice(MasterServer::NoticePushType type, int64_t version) {
    const Path path = App().DataFolder() / "NoticeBoardMetadata.json";
    NoticeRecord record;
    if (SaveFolder::Exists(path)) {
        record = SaveHelper::Load<NoticeRecord>(path, EncryptionService::Instance()).value_or(record);
    }
    if (!IsDue(type, version, record)) {
        return false;
    }
    const int earlierViews = version == record.noticeVersion ? record.viewCount : 0;
    SaveHelper::Save(NoticeRecord{TimeUtility::Now(), earlierViews + 1, version}, path, EncryptionService::Instance());
    return true;
}

} // namespace ostrel
