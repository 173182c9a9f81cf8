#pragma once

#include "startup/sdk/NativeLibrary.h"

// Typed calls into the publisher's library. Whatever goes wrong on the other side costs a warning, and nothing more.

namespace ostrel {

namespace libNativeVorlanSDK {

using OnVorlanSDKLogCallback = Callback<void(int level, const std::string& text)>;

void SetLogLevel(int level);
/// The library may log from any thread. Its lines wait for `Update`, which hands them to `callback`.
void SetLogCallback(const OnVorlanSDKLogCallback& callback);
void SetUserInfo(const std::string& json);
/// `callback` hears the result before this returns.
bool InitApp(const std::string& json, const Callback<void(bool)>& callback);

void ReportData(const std::string& name, const std::string& json);
void ReportSDK(const std::string& name, const std::string& json);
void ReportPerformance(const std::string& url, const std::string& appID, const std::string& key,
                       const std::string& name, const std::string& json);
void RefreshReport();

void Update();
void OnApplicationPause(bool paused);
void OnApplicationQuit();

/// Crash tests.
void MainThreadThrowable();
void ThreadThrowable();

/// Only the other mobile platform has these.
inline std::string GetSavedUDID() {
    return {};
}
inline std::string GetIDFA() {
    return {};
}

} // namespace libNativeVorlanSDK

namespace libNativeAnalytics {

using OnAnalyticsCallback = NativeLibrary::AnalyticsReceiver;

/// The library calls it on a thread of its choosing.
void SetListener(OnAnalyticsCallback callback);
void TrackEvent(const std::string& eventName, const std::string& eventValue);
void TrackEventWithToken(const std::string& analyticsType, const std::string& eventToken,
                         const std::string& eventValue);

} // namespace libNativeAnalytics

namespace libNativeCommon {

/// Empty when it cannot be deciphered.
std::string AppConfigManager_DecryptConfig(const std::string& appSecret, const std::string& base64Str);

} // namespace libNativeCommon

namespace libNotificationProgress {

void UpdateNotification(const std::string& json);

} // namespace libNotificationProgress

} // namespace ostrel
