#pragma once

#include "engine/scene/Component.h"
#include "startup/sdk/NativeBindings.h"
#include "startup/sdk/ReportDataPersistenceService.h"

#include <thread>

namespace ostrel {

/// The game's one way into the publisher's SDK. Reports that are made before it has started wait in files.
class VorlanSDKManager : public Service<VorlanSDKManager> {
public:
    using Fields = Dictionary<std::string, std::string>;

    OSTREL_NESTED_ENUM(Enviroment, ENV_SANDBOX = 1, ENV_PRODUCTION);

    struct ApplicationInformation {
        std::string _applicationID{};
        std::string _applicationSecret{};
        Enviroment _enviroment{};
        std::string _channel{};
        std::string _clientVersion{};
        std::string _customVersion{};
        bool _hasUserInformation = false;
        std::string _deviceUniqueIdentifier{};
        libNativeVorlanSDK::OnVorlanSDKLogCallback _logCallback{};

        /// It holds the secret, so it is never logged.
        std::string ToJSON() const;
    };

    struct UserInformation {
        std::string _zoneID{};
        std::string _userID{};
        std::string _createTime{};

        std::string ToJSON() const;
    };

    bool IsInited() const { return _isInited; }
    bool InitApp(const std::optional<ApplicationInformation>& applicationInfo);

    void SetLogCallback(const libNativeVorlanSDK::OnVorlanSDKLogCallback& callback) {
        libNativeVorlanSDK::SetLogCallback(callback);
    }
    void SetLogLevel(int level) { libNativeVorlanSDK::SetLogLevel(level); }
    void SetUserInformation(const UserInformation& userInformation);

    /// These four are dropped, with a warning, off the main thread.
    void ReportData(const std::string& eventName, const Fields& eventDesc);
    void ReportSDK(const std::string& eventName, const Fields& eventDesc);
    void ReportPerformance(const std::string& url, const std::string& appID, const std::string& key,
                           const std::string& eventName, const Fields& eventDesc);
    void RefreshReport();
    void refreshReportSavedEvents();

    /// Crash tests.
    void MainThreadThrowable();
    void ThreadThrowable();
    /// Only the other mobile platform asks, so `callback` runs at once.
    void IOSRequestIDFAAuth(const Action& callback);

    void InitMainThread() { _mainThreadId = std::this_thread::get_id(); }
    bool IsCurrentMainThread() const { return std::this_thread::get_id() == _mainThreadId; }
    bool CheckCurrentMainThread(std::string_view tag) const;

    /// The form that the publisher reads: every value but that of "rank" is URL-escaped, and nothing else is.
    static std::string DictionaryToJson(const Fields& fields);

private:
    void OnStarted(bool success);
    void Report(const ReportDataPersistenceService& channel, const std::string& eventName, const Fields& eventDesc);

    EventReportDataPersistenceService eventReports;
    SDKReportDataPersistenceService sdkReports;
    std::thread::id _mainThreadId = std::this_thread::get_id();
    bool _isInited = false;
    Action startCallback;
};

/// Drives the SDK on every eleventh frame, and tells it of pause and quit.
class VorlanSDKPump final : public Component {
    OSTREL_OBJECT(VorlanSDKPump, Component)
private:
    void OnUpdate() override;
    void OnPause(bool paused) override { libNativeVorlanSDK::OnApplicationPause(paused); }
    void OnQuit() override { libNativeVorlanSDK::OnApplicationQuit(); }

    int mUpdateCounter = 0;
};

/// Has the SDK decipher the publisher's configuration.
class VorlanAppConfigManager : public Service<VorlanAppConfigManager> {
public:
    std::string DecryptConfig(const std::string& base64Str) const {
        return libNativeCommon::AppConfigManager_DecryptConfig("", base64Str);
    }
};

/// The entries as one JSON object of texts, none of which is escaped.
std::string UnescapedJson(const Dictionary<std::string, std::string>& fields);

} // namespace ostrel
