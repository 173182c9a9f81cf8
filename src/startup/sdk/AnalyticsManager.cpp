/*
 * Sends tracked events to the native library and brings its answers back to a single listener,
 * turning service names into AnalyticsType on the way. A small store in Preferences keeps a flag
 * for each event name.
 */
#include "startup/sdk/AnalyticsManager.h"

#include "engine/io/Preferences.h"
#include "startup/sdk/NativeBindings.h"

namespace ostrel {

void AnalyticsManager::SetListener(Listener callback) {
    // Stored before the library learns of the callback, since an answer may come on another thread
    // as soon as it does.
    _analyticsCallback = std::move(callback);
    libNativeAnalytics::SetListener(&onAnalyticsCallback);
}

void AnalyticsManager::TrackEvent(const std::string& eventName, const std::string& eventValue) {
    libNativeAnalytics::TrackEvent(eventName, eventValue);
}

void AnalyticsManager::TrackEventWithToken(AnalyticsType type, const std::string& token, const std::string& value) {
    libNativeAnalytics::TrackEventWithToken(EnumName(type), token, value);
}

void AnalyticsManager::onAnalyticsCallback(const char* serviceName, const char* eventName, const char* json) {
    const auto textOf = [](const char* text) { return std::string(text ? text : ""); };
    const Listener& listener = Instance()._analyticsCallback;
    // The caller is the library, through a plain function pointer, so a listener's exception must
    // end here.
    try {
        for (const AnalyticsType type : EnumValues<AnalyticsType>()) {
            // A service name that matches no enumerator reaches nobody.
            if (listener && EnumName(type) == textOf(serviceName)) {
                listener(type, textOf(eventName), textOf(json));
            }
        }
    } catch (const std::exception& error) {
        Log::Warning("AnalyticsManager, onAnalyticsCallback, Exception: {0}", error.what());
    }
}

bool ZemqaTrackedEvent::IsTriggered(std::string_view eventName) {
    return Preferences::Instance().GetInt(eventName) != 0;
}

void ZemqaTrackedEvent::SetTriggered(std::string_view eventName, bool flag) {
    Preferences::Instance().SetInt(eventName, flag ? 1 : 0);
    Preferences::Instance().Save();
}

} // namespace ostrel
