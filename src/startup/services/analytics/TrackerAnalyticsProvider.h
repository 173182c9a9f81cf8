/*
 * Declares a back end that forwards events to an ITrackerClient and lives as one named instance,
 * found or made by Instance.
 */
#pragma once

#include "startup/services/analytics/AnalyticsBackEnd.h"
#include "startup/services/analytics/TrackerClient.h"

namespace ostrel {

/// The back end that reports to the second analytics service.
class TrackerAnalyticsProvider final : public AnalyticsBackEnd, public SceneSingleton<TrackerAnalyticsProvider> {
    OSTREL_OBJECT(TrackerAnalyticsProvider, AnalyticsBackEnd)
public:
    static Ref<TrackerAnalyticsProvider> Instance() { return NamedInstanceOrNew("TrackerAnalyticsProvider"); }

private:
    void OnCreate() override;
    void OnStart() override;

    void Deliver(const std::string& eventName, const EventDesc& eventDesc) override;
    void DeliverTracked(const std::string& eventName, const std::string& parameter) override;
    // The label is discarded and the client is called directly, so a labelled event leaves no
    // debug line from Deliver.
    void DeliverLabelled(const std::string& eventName, const std::string&) override { client->Track(eventName, {}); }

    // Empty until OnCreate has run; the provider does not own the client.
    Weak<ITrackerClient> client;
};

} // namespace ostrel
