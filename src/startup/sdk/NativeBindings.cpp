/*
 * Wraps the entry points of the native library in typed functions and turns exceptions into logged
 * warnings. Most calls go through CallNative, which looks the entry point up by name in
 * NativeLibrary. Log lines take a longer way: the library's thread puts them in NativeLog under a
 * lock, and Update later hands them to the game's callback. Starting also involves two Java calls,
 * made before the native ones.
 */
#include "startup/sdk/NativeBindings.h"

#include "startup/platform/JavaBridge.h"

#include <cstdlib>

namespace ostrel {

namespace {

/// Runs `work`, and logs what it throws as a warning that begins with `prefix`; false when it threw.
template <class Work>
bool Shielded(std::string_view prefix, Work work) {
    // Catches what derives from std::exception; anything else that is thrown passes through.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{0}{1}", prefix, error.what());
        return false;
    }
}

// The argument types are deduced by value and must be exactly those of the exported function,
// since NativeLibrary compares whole signatures and converts nothing. That is why strings go in as
// c_str() and flags as int32_t.
template <class... Args>
bool CallNative(std::string_view operation, std::string_view entryPoint, Args... args) {
    return Shielded(Format("{0}, Exception: ", operation),
                    [&] { NativeLibrary::Instance().Call(entryPoint, args...); });
}

// Owns a copy of the text, as the line is read long after the library's call has returned.
struct NativeLogCache {
    int iLogLevel;
    std::string sLogValue;
};

/// The library's log lines, on their way to the main thread.
struct NativeLog : Service<NativeLog> {
    /// Further lines are dropped, as nothing drains them while the library is not started.
    static constexpr int capacity = 1024;

    // Recursive because DrainLog holds it while it runs the callback. If that callback makes the
    // library log on the same thread, VorlanSDKInternalLogCallback takes the lock again, and a
    // plain mutex would deadlock.
    std::recursive_mutex lock;
    libNativeVorlanSDK::OnVorlanSDKLogCallback mOnVorlanSDKLogCallback;
    /// Other threads may not look at the callback itself.
    bool hasCallback = false;
    // Guarded by the lock, oldest line first.
    List<NativeLogCache> mStaticLogCache;
};

// Runs on whichever thread the library logs from, so it only queues. The shield keeps an
// exception, such as a failed allocation, from running into the library's code.
void VorlanSDKInternalLogCallback(int32_t level, const char* text) {
    Shielded("libNativeVorlanSDK, VorlanSDKInternalLogCallback, Exception: ", [&] {
        NativeLog& log = NativeLog::Instance();
        const std::scoped_lock held(log.lock);
        if (log.hasCallback && text && log.mStaticLogCache.Count() < NativeLog::capacity) {
            log.mStaticLogCache.Add({level, text});
        }
    });
}

void DrainLog() {
    NativeLog& log = NativeLog::Instance();
    const std::scoped_lock held(log.lock);
    // The exchange empties the shared list before the first callback runs. A line logged from
    // within a callback therefore goes into the new list and waits for the next drain, instead of
    // changing the list under this loop.
    for (const NativeLogCache& line : std::exchange(log.mStaticLogCache, {})) {
        // Shielded line by line, so that one failing callback does not cost the lines after it.
        Shielded("libNativeVorlanSDK, Update, Sync, Callback Exception: ",
                 [&] { log.mOnVorlanSDKLogCallback(line.iLogLevel, line.sLogValue); });
    }
}

// A failure here or in InitActivity is only logged, and InitApp goes on to the native start
// regardless.
void SetMainThreadLooper() {
    Shielded("libNativeVorlanSDK, SetMainThreadLooper, Exception: ", [] {
        const Ref<JavaObject> manager = JavaBridge::Instance().FindClass("com.vorlan.sdk.vorlansdk.VorlanSDKManager");
        manager->CallForObject("getInstance")->Call("SetMainThreadLooper");
    });
}

void InitActivity() {
    Shielded("libNativeVorlanSDK, InitActivity, Exception: ", [] {
        const JavaBridge& java = JavaBridge::Instance();
        const Ref<JavaObject> activity = java.CurrentActivity();
        const Ref<JavaObject> utility = java.FindClass("com.vorlan.sdk.tools.ActivityUtil");
        utility->CallForObject("getInstance")->Call("setCurrentActivity", {activity});
    });
}

} // namespace

namespace libNativeVorlanSDK {

void SetLogLevel(int level) {
    CallNative("libNativeVorlanSDK, SetLogLevel", "VorlanSDKManager_SetLogLevel", level);
}

void SetLogCallback(const OnVorlanSDKLogCallback& callback) {
    // The callback is stored only once the library has accepted the receiver. Lines that arrive
    // before hasCallback is set are dropped, and an empty callback leaves the earlier one in
    // place.
    if (callback && CallNative("libNativeVorlanSDK, SetLogCallback", "VorlanSDKManager_SetLogCallback",
                               &VorlanSDKInternalLogCallback)) {
        NativeLog& log = NativeLog::Instance();
        const std::scoped_lock held(log.lock);
        log.mOnVorlanSDKLogCallback = callback;
        log.hasCallback = true;
    }
}

void SetUserInfo(const std::string& json) {
    CallNative("libNativeVorlanSDK, SetUserInfo", "VorlanSDKManager_SetUserInfo", json.c_str());
}

bool InitApp(const std::string& json, const Callback<void(bool)>& callback) {
    SetMainThreadLooper();
    InitActivity();
    // Both calls share one shield: when the path cannot be set, the start is not tried and the
    // result is false.
    const bool started = Shielded("libNativeVorlanSDK, InitApp, Exception: ", [&] {
        NativeLibrary::Instance().Call("VorlanSDKManager_SetReadWritePath", App().DataFolder().c_str());
        NativeLibrary::Instance().Call("VorlanSDKManager_InitApp", json.c_str());
    });
    // The callback stands on the left of the && so that it also hears of a failed start. The
    // result is true only if the start succeeded and the callback did not throw.
    return Shielded("libNativeVorlanSDK, InitApp, Callback Exception: ", [&] { callback(started); }) && started;
}

void ReportData(const std::string& name, const std::string& json) {
    CallNative("libNativeVorlanSDK, ReportData", "VorlanSDK_DataReport_Send", name.c_str(), json.c_str());
}

void ReportSDK(const std::string& name, const std::string& json) {
    CallNative("libNativeVorlanSDK, ReportSDK", "VorlanSDK_DataReport_SendSDK", name.c_str(), json.c_str());
}

void ReportPerformance(const std::string& url, const std::string& appID, const std::string& key,
                       const std::string& name, const std::string& json) {
    CallNative("libNativeVorlanSDK, ReportPerformance", "VorlanSDK_DataReport_Send_Performance", url.c_str(),
               appID.c_str(), key.c_str(), name.c_str(), json.c_str());
}

void RefreshReport() {
    CallNative("libNativeVorlanSDK, RefreshReport", "VorlanSDK_DataReport_RefreshReport");
}

void Update() {
    // When the library's own update fails, the queued lines stay where they are until an update
    // succeeds.
    if (CallNative("libNativeVorlanSDK, Update", "VorlanSDKManager_Update", App().Time().Delta())) {
        Shielded("libNativeVorlanSDK, Update, Sync, Exception: ", DrainLog);
    }
}

void OnApplicationPause(bool paused) {
    // The entry point takes an int32_t; a bool would make another signature, and the call would
    // end as a warning.
    CallNative("libNativeVorlanSDK, OnApplicationPause", "VorlanSDKManager_OnApplicationPause", int32_t{paused});
}

void OnApplicationQuit() {
    CallNative("libNativeVorlanSDK, OnApplicationQuit", "VorlanSDKManager_OnApplicationQuit");
}

void MainThreadThrowable() {
    CallNative("libNativeVorlanSDK, MainThreadThrowable", "VorlanSDK_CrashReportManager_MainThreadThrowable");
}

void ThreadThrowable() {
    CallNative("libNativeVorlanSDK, ThreadThrowable", "VorlanSDK_CrashReportManager_ThreadThrowable");
}

} // namespace libNativeVorlanSDK

namespace libNativeAnalytics {

// The pointer is handed over unchanged, so calls to it do not pass through Shielded and it must
// deal with its own exceptions.
void SetListener(OnAnalyticsCallback callback) {
    CallNative("libNativeAnalytics, SetListener", "VorlanSDK_AnalyticsManager_SetListener", callback);
}

void TrackEvent(const std::string& eventName, const std::string& eventValue) {
    CallNative("libNativeAnalytics, TrackEvent", "VorlanSDK_AnalyticsManager_TrackEvent", eventName.c_str(),
               eventValue.c_str());
}

void TrackEventWithToken(const std::string& analyticsType, const std::string& eventToken,
                         const std::string& eventValue) {
    CallNative("libNativeAnalytics, TrackEventWithToken", "VorlanSDK_AnalyticsManager_TrackEventWithToken",
               analyticsType.c_str(), eventToken.c_str(), eventValue.c_str());
}

} // namespace libNativeAnalytics

std::string libNativeCommon::AppConfigManager_DecryptConfig(const std::string& appSecret,
                                                            const std::string& base64Str) {
    if (base64Str.empty()) {
        return {};
    }
    uint32_t length = 0;
    // The library allocates the result with malloc, hence std::free. Held here, the buffer is
    // released even if the copy below throws.
    std::unique_ptr<char, void (*)(void*)> buffer(nullptr, std::free);
    // When the call throws, the buffer stays null and the result is an empty text.
    Shielded("libNativeCommon, AppConfigManager_DecryptConfig, Exception: ", [&] {
        buffer.reset(NativeLibrary::Instance().Call<char*>("VorlanSDK_AppConfigManager_DecryptConfig",
                                                           appSecret.c_str(), base64Str.c_str(), &length));
    });
    std::string text;
    if (buffer) {
        Shielded("libNativeCommon, AppConfigManager_DecryptConfig, Exception 1: ",
                 [&] { text.assign(buffer.get(), length); });
    }
    return text;
}

void libNotificationProgress::UpdateNotification(const std::string& json) {
    CallNative("libNotificationProgress, UpdateNotification", "VorlanSDKManager_UpdateNotification", json.c_str());
}

} // namespace ostrel
