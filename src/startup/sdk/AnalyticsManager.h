#pragma once

#include "engine/core/Application.h"

namespace ostrel {

/// The services inside the publisher's SDK, under the names that it gives them.
OSTREL_ENUM(AnalyticsType, Attribution, Campaign, Audience, Publisher);

/// The tracked events of the publisher's SDK, and what it answers to them.
class AnalyticsManager : public Service<AnalyticsManager> {
public:
    /// It runs on a thread of the SDK's choosing, and so may hold plain values only.
    using Listener = std::function<void(AnalyticsType, const std::string& eventName, const std::string& json)>;

    void SetListener(Listener callback);
    void TrackEvent(const std::string& eventName, const std::string& eventValue = {});
    void TrackEventWithToken(AnalyticsType type, const std::string& token, const std::string& value);

private:
    static void onAnalyticsCallback(const char* serviceName, const char* eventName, const char* json);

    Listener _analyticsCallback;
};

/// Remembers for this device which tracked events have been sent.
namespace ZemqaTrackedEvent {

bool IsTriggered(std::string_view eventName);
void SetTriggered(std::string_view eventName, bool flag);

} // namespace ZemqaTrackedEvent

} // namespace ostrel
