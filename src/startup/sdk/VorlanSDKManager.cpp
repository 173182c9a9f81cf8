/*
 * Starts the publisher's SDK and passes the game's reports to it. Until the start succeeds, data
 * and SDK reports go into files; afterwards they are sent directly, behind whatever the files
 * still hold. A pump object that outlives scene changes drives the library's update once the SDK
 * is started. The reporting calls accept only the main thread, and drop with a warning what comes
 * from another.
 */
#include "startup/sdk/VorlanSDKManager.h"

#include "engine/io/Crypto.h"
#include "engine/scene/Scene.h"
#include "framework/utility/JsonExtension.h"
#include "startup/platform/JavaBridge.h"

namespace ostrel {

namespace {

constexpr int framesBetweenUpdates = 10;

// Escapes byte by byte: "a b&c" becomes "a+b%26c". A character outside ASCII turns into one escape
// for each of its UTF-8 bytes. A literal plus is in the reserved list, so it cannot be mistaken
// for a space.
std::string UrlEscaped(std::string_view text) {
    constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<uint8_t>(character);
        if (character == ' ') {
            escaped += '+';
        } else if (byte < ' ' || byte > '~' || reserved.find(character) != reserved.npos) {
            escaped += '%' + ToHex({&byte, 1});
        } else {
            escaped += character;
        }
    }
    return escaped;
}

void CallCrashReporter(std::string_view method) {
    try {
        JavaBridge::Instance().FindClass("com.vorlan.sdk.crashreport.CrashReportManager")->Call(method);
    } catch (const std::exception&) {
        // Whether the test's exception comes back here is of no interest.
    }
}

// The holder bears the type's name, and the search for that name keeps a second InitApp from
// adding a second pump, which would double the updates.
void EnsurePump() {
    const std::string name(VorlanSDKPump::StaticType().Name());
    if (!Scene::Instance().Root().FindChild(name)) {
        const Ref<SceneObject> holder = SceneObject::Create(name);
        holder->Add<VorlanSDKPump>();
        holder->KeepAcrossScenes();
    }
}

} // namespace

// Puts keys and values between quotes just as they are. A quote, backslash or line break in them
// would spoil the JSON, so callers must see to it that there are none.
std::string UnescapedJson(const Dictionary<std::string, std::string>& fields) {
    List<std::string> members;
    for (const auto& [key, value] : fields) {
        members.Add(Format(R"("{0}":"{1}")", key, value));
    }
    return '{' + Join(members, ",") + '}';
}

std::string VorlanSDKManager::DictionaryToJson(const Fields& fields) {
    Fields escaped;
    for (const auto& [key, value] : fields) {
        // The escaping removes quotes, backslashes and control characters, which is what
        // UnescapedJson relies on. Only the value of "rank" goes through as given: "a&b" stays so
        // there, but becomes "a%26b" under any other key. Keys are not escaped at all.
        escaped.Add(key, key == "rank" ? value : UrlEscaped(value));
    }
    return UnescapedJson(escaped);
}

std::string VorlanSDKManager::ApplicationInformation::ToJSON() const {
    Fields fields{{"appID", _applicationID},
                  {"appSecret", _applicationSecret},
                  {"enviroment", _enviroment == Enviroment::ENV_SANDBOX ? "sandbox" : "production"},
                  {"channel", _channel},
                  {"clientVersion", _clientVersion},
                  {"customVersion", _customVersion}};
    // The optional fields are left out altogether when they do not apply, rather than sent as
    // "false" or as an empty text.
    if (_hasUserInformation) {
        fields.Add("hasUserInformation", "true");
    }
    if (!_deviceUniqueIdentifier.empty()) {
        fields.Add("deviceUniqueIdentifier", _deviceUniqueIdentifier);
    }
    return JsonExtension::ToJson(fields);
}

std::string VorlanSDKManager::UserInformation::ToJSON() const {
    return JsonExtension::ToJson(Fields{{"zone", _zoneID}, {"account", _userID}, {"userCreateTime", _createTime}});
}

bool VorlanSDKManager::InitApp(const std::optional<ApplicationInformation>& applicationInfo) {
    if (!applicationInfo) {
        Log::Error("VorlanSDKManager, InitApp, applicationInfo is null");
        return false;
    }
    EnsurePump();
    // Set before the start, so that the callback can also receive what the library logs while
    // starting.
    SetLogCallback(applicationInfo->_logCallback);
    // OnStarted runs before this call returns, so when the result is true IsInited already holds
    // and the saved reports have been handed on.
    return libNativeVorlanSDK::InitApp(applicationInfo->ToJSON(), [](bool success) { Instance().OnStarted(success); });
}

void VorlanSDKManager::OnStarted(bool success) {
    // After a failed start the flag stays as it was, and on a first start reports go on being
    // saved for a later attempt.
    if (success) {
        _isInited = true;
        refreshReportSavedEvents();
    }
}

void VorlanSDKManager::SetUserInformation(const UserInformation& userInformation) {
    // The user goes first, so that the library knows of them when the saved reports arrive.
    libNativeVorlanSDK::SetUserInfo(userInformation.ToJSON());
    refreshReportSavedEvents();
}

void VorlanSDKManager::refreshReportSavedEvents() {
    eventReports.ReportIfNeed();
    sdkReports.ReportIfNeed();
}

void VorlanSDKManager::ReportData(const std::string& eventName, const Fields& eventDesc) {
    if (CheckCurrentMainThread("ReportData")) {
        Report(eventReports, eventName, eventDesc);
    }
}

void VorlanSDKManager::ReportSDK(const std::string& eventName, const Fields& eventDesc) {
    if (CheckCurrentMainThread("ReportSDK")) {
        Report(sdkReports, eventName, eventDesc);
    }
}

void VorlanSDKManager::Report(const ReportDataPersistenceService& channel, const std::string& eventName,
                              const Fields& eventDesc) {
    if (_isInited) {
        // Earlier reports that are still in the file go ahead of this one, which keeps the order
        // within a channel.
        channel.ReportIfNeed();
        channel.report(eventName, DictionaryToJson(eventDesc));
    } else {
        channel.SaveReport(eventName, DictionaryToJson(eventDesc));
    }
}

void VorlanSDKManager::ReportPerformance(const std::string& url, const std::string& appID, const std::string& key,
                                         const std::string& eventName, const Fields& eventDesc) {
    if (CheckCurrentMainThread("ReportPerformance")) {
        // Unlike the other two kinds, this one is never saved: it goes to the library at once,
        // whether or not the start has happened.
        libNativeVorlanSDK::ReportPerformance(url, appID, key, eventName, DictionaryToJson(eventDesc));
    }
}

void VorlanSDKManager::RefreshReport() {
    if (CheckCurrentMainThread("RefreshReport")) {
        libNativeVorlanSDK::RefreshReport();
    }
}

void VorlanSDKManager::MainThreadThrowable() {
    // The crash tests go by way of the Java crash reporter, not through the native functions of
    // the same names. The two Java method names differ in their first letter and are looked up as
    // written.
    CallCrashReporter("MainThreadThrowable");
}

void VorlanSDKManager::ThreadThrowable() {
    CallCrashReporter("threadThrowable");
}

void VorlanSDKManager::IOSRequestIDFAAuth(const Action& callback) {
    startCallback = callback;
    // Called at once, before this returns, as no permission is asked for here.
    startCallback();
}

bool VorlanSDKManager::CheckCurrentMainThread(std::string_view tag) const {
    if (!IsCurrentMainThread()) {
        Log::Warning("VorlanSDKManager, {0} can only be called from the main thread.", tag);
        return false;
    }
    return true;
}

OSTREL_REFLECT(VorlanSDKPump) {}

void VorlanSDKPump::OnUpdate() {
    // Ten frames only count; the eleventh sets the counter back and updates, so there is one
    // update in eleven frames. The count goes on before the start as well, and then such a frame
    // does nothing more.
    if (++mUpdateCounter <= framesBetweenUpdates) {
        return;
    }
    mUpdateCounter = 0;
    if (VorlanSDKManager::Instance().IsInited()) {
        libNativeVorlanSDK::Update();
    }
}

} // namespace ostrel
