/*
 * Starts the publisher's SDK and sends reports through it. OnCreate runs Init once the instance is
 * set, and Init installs its callbacks before it starts the SDK. Reports from ReportData pass the
 * percentage filter in Drops and leave through VorlanSDKManager, while tracked and labelled events
 * skip the filter and leave through AnalyticsManager.
 */
#include "startup/services/analytics/ZemqaAnalyticsProvider.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/platform/AppInfo.h"
#include "startup/sdk/AnalyticsManager.h"
#include "startup/sdk/VorlanSDKManager.h"

namespace ostrel {

namespace {

constexpr int debugLogLevel = 1;
constexpr int quietLogLevel = 5;

} // namespace

/// What the publisher has issued for this game.
class PublisherConfig final : public Asset {
    OSTREL_OBJECT(PublisherConfig, Asset)
public:
    std::string applicationSecret;
};

OSTREL_REFLECT(PublisherConfig) {
    OSTREL_FIELDS(applicationSecret);
}

OSTREL_REFLECT(ZemqaAnalyticsProvider) {}

void ZemqaAnalyticsProvider::OnCreate() {
    SetInstance(this);
    Node().KeepAcrossScenes();
    Init();
}

void ZemqaAnalyticsProvider::Init() {
    if (enableDebug) {
        Log::Info("Initialize zemqa analytics sdk");
    }
    // The callback holds its own copy of enableDebug, so it needs no live provider, and a later
    // change of the switch does not reach it.
    AnalyticsManager::Instance().SetListener(
        [debug = enableDebug](AnalyticsType type, const std::string& key, const std::string& value) {
            if (debug) {
                Log::Info("type {0} key {1} value {2}", type, key, value);
            }
        });
    VorlanSDKManager& sdk = VorlanSDKManager::Instance();
    sdk.SetLogCallback([debug = enableDebug](int level, const std::string& message) {
        if (debug) {
            Log::Info("logLevel {0} message {1}", level, message);
        }
    });

    using enum VorlanSDKManager::Enviroment;
    // The asset at Config/Publisher must load, since its field is read at once. The debug switch
    // also chooses the sandbox in place of production.
    sdk.InitApp(VorlanSDKManager::ApplicationInformation{
        ._applicationID = "tindralworld",
        ._applicationSecret = Resources::Instance().Load<PublisherConfig>("Config/Publisher")->applicationSecret,
        ._enviroment = enableDebug ? ENV_SANDBOX : ENV_PRODUCTION,
        ._channel = "gp",
        ._clientVersion = std::string(AppInfo::Version()),
    });
    sdk.SetLogLevel(enableDebug ? debugLogLevel : quietLogLevel);
}

void ZemqaAnalyticsProvider::SendEvent(const std::string& eventName, const EventDesc& eventDesc) {
    // These fields do not pass through Ranked, so they go out without a "rank" unless the caller
    // has set one.
    ReportData(eventName, eventDesc);
    TraceEvent(eventName);
}

bool ZemqaAnalyticsProvider::Drops(const std::string& eventName) const {
    const int* percentage = eventFilterDic->data.Find(eventName);
    // A percentage of 30 drops the report when the draw, which starts at 1, is 30 or less, and 0
    // never drops. A name that is not in the table is kept without a draw.
    const bool dropped = percentage && *percentage >= App().Rng().Range(1, 101);
    if (dropped && enableDebug) {
        Log::Warning("FilterEvent = {0}", eventName);
    }
    return dropped;
}

void ZemqaAnalyticsProvider::Deliver(const std::string& eventName, const EventDesc& eventDesc) {
    VorlanSDKManager::Instance().ReportData(eventName, eventDesc);
}

void ZemqaAnalyticsProvider::DeliverTracked(const std::string& eventName, const std::string& parameter) {
    if (!eventName.empty()) {
        AnalyticsManager::Instance().TrackEvent(eventName, parameter);
    }
}

void ZemqaAnalyticsProvider::DeliverLabelled(const std::string& eventName, const std::string& label) {
    AnalyticsManager::Instance().TrackEvent(eventName, label);
}

} // namespace ostrel
