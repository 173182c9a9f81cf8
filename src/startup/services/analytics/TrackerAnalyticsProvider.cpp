/*
 * Connects the shared report handling to a tracker client. OnCreate sets the client, so it has to
 * run before OnStart or a delivery uses it.
 */
#include "startup/services/analytics/TrackerAnalyticsProvider.h"

#include "engine/net/Device.h"
#include "framework/utility/JsonExtension.h"

namespace ostrel {

OSTREL_REFLECT(TrackerAnalyticsProvider) {}

void TrackerAnalyticsProvider::OnCreate() {
    SetInstance(this);
    Node().KeepAcrossScenes();
    client = &LocalTrackerClient::Instance();
}

void TrackerAnalyticsProvider::OnStart() {
    client->Identify(Device::Id());
}

void TrackerAnalyticsProvider::Deliver(const std::string& eventName, const EventDesc& eventDesc) {
    client->Track(eventName, eventDesc);
    if (enableDebug) {
        Log::Info("{0} {1}", eventName, JsonExtension::ToJson(eventDesc));
    }
}

void TrackerAnalyticsProvider::DeliverTracked(const std::string& eventName, const std::string& parameter) {
    // Going through ReportData adds the base keys; an empty parameter is left out rather than sent
    // as an empty value.
    ReportData(eventName, parameter.empty() ? EventDesc() : EventDesc{{"parameter", parameter}});
}

} // namespace ostrel
