/*
 * Plays the publisher's library inside the process by exporting functions under its entry point
 * names. Calls that carry data end in Note, which logs them and puts them in a bounded journal
 * that can be read back by kind. Settings such as the log receiver, the log level, the analytics
 * listener and the secret of the start live in the one service instance, which the static
 * functions reach through Instance.
 */
#include "startup/sdk/LocalVorlanSDK.h"

#include "engine/io/Crypto.h"
#include "framework/utility/JsonExtension.h"
#include "framework/utility/XTEA.h"

#include <cstdlib>
#include <thread>

namespace ostrel {

namespace {

using Chars = const char*;

// Thrown directly by one crash test, and inside a second thread by the other.
void ThrowTestException() {
    throw Exception("crash test");
}

} // namespace

void LocalVorlanSDK::ExportTo(NativeLibrary& library) {
    ExportManager(library);
    ExportReports(library);
    library.Export("VorlanSDK_CrashReportManager_MainThreadThrowable", &ThrowTestException);
    library.Export("VorlanSDK_CrashReportManager_ThreadThrowable", &ThrowOnAnotherThread);
    library.Export("VorlanSDK_AppConfigManager_DecryptConfig", &DecryptConfig);
    // The unary plus turns a lambda into a plain function pointer; Export deduces its signature
    // from one and would not accept the lambda itself.
    library.Export(
        "_IOS_GetSavedUDID", +[]() -> Chars { return ""; });
    library.Export(
        "_IOS_GetIDFA", +[]() -> Chars { return ""; });
}

// clang-format off
void LocalVorlanSDK::ExportManager(NativeLibrary& library) {
    library.Export("VorlanSDKManager_InitApp", &InitApp);
    library.Export("VorlanSDKManager_SetLogLevel",
                   +[](int32_t level) { Instance().logLevel = level; });
    library.Export("VorlanSDKManager_SetLogCallback",
                   +[](NativeLibrary::LogReceiver receiver) { Instance().logReceiver = receiver; });
    library.Export("VorlanSDKManager_SetUserInfo",
                   +[](Chars json) { Note(Kind::UserInfo, "user", json); });
    library.Export("VorlanSDKManager_SetReadWritePath",
                   +[](Chars folder) { Note(Kind::LifeCycle, "folder", folder); });
    // Only counted, as a journal entry for each update would soon push out all the others.
    library.Export("VorlanSDKManager_Update",
                   +[](float) { ++Instance().updateCount; });
    library.Export("VorlanSDKManager_OnApplicationPause",
                   +[](int32_t paused) { Note(Kind::LifeCycle, paused ? "pause" : "resume"); });
    library.Export("VorlanSDKManager_OnApplicationQuit",
                   +[] { Note(Kind::LifeCycle, "quit"); });
    library.Export("VorlanSDKManager_UpdateNotification",
                   +[](Chars json) { Note(Kind::Notification, "progress", json); });
}

void LocalVorlanSDK::ExportReports(NativeLibrary& library) {
    library.Export("VorlanSDK_DataReport_Send",
                   +[](Chars name, Chars json) { Note(Kind::Data, name, json); });
    library.Export("VorlanSDK_DataReport_SendSDK",
                   +[](Chars name, Chars json) { Note(Kind::SDK, name, json); });
    // The first three arguments are the address, the application and the key; the journal keeps
    // just the name and JSON.
    library.Export("VorlanSDK_DataReport_Send_Performance",
                   +[](Chars, Chars, Chars, Chars name, Chars json) { Note(Kind::Performance, name, json); });
    library.Export("VorlanSDK_DataReport_RefreshReport",
                   +[] { Note(Kind::LifeCycle, "flush"); });
    library.Export("VorlanSDK_AnalyticsManager_SetListener",
                   +[](NativeLibrary::AnalyticsReceiver receiver) { Instance().listener = receiver; });
    library.Export("VorlanSDK_AnalyticsManager_TrackEvent",
                   +[](Chars name, Chars value) { Note(Kind::Tracked, name, value); });
    // The token takes the place of the event name, both in the journal and in the answer. The
    // listener is called before this returns, on the caller's own thread.
    library.Export("VorlanSDK_AnalyticsManager_TrackEventWithToken", +[](Chars service, Chars token, Chars value) {
        Note(Kind::Tracked, token, value);
        if (Instance().listener) {
            Instance().listener(service, token, "{}");
        }
    });
}
// clang-format on

List<LocalVorlanSDK::Entry> LocalVorlanSDK::Journal(Kind kind) const {
    return journal.Where([kind](const Entry& entry) { return entry.kind == kind; });
}

void LocalVorlanSDK::WriteLog(int level, const std::string& text) const {
    // With the initial level of 5 the lines of Note, which have level 1, are held back; after
    // SetLogLevel(1) they pass.
    if (logReceiver && level >= logLevel) {
        logReceiver(level, text.c_str());
    }
}

void LocalVorlanSDK::Note(Kind kind, std::string name, std::string payload) {
    LocalVorlanSDK& sdk = Instance();
    // Formatted before the moves below, which would leave name and payload without their text.
    sdk.WriteLog(debugLevel, Format("{0} {1} {2}", kind, name, payload));
    // Makes room first, so the journal never exceeds Capacity: entry 257 pushes out the first.
    if (sdk.journal.Count() == Capacity) {
        sdk.journal.RemoveAt(0);
    }
    sdk.journal.Add({kind, std::move(name), std::move(payload)});
}

void LocalVorlanSDK::InitApp(const char* json) {
    Json information = ParseJson(json);
    // The secret is kept for DecryptConfig and taken out of the JSON before Note, so that neither
    // the log nor the journal shows it.
    if (const Json* secret = information.Find("appSecret")) {
        Instance().appSecret = secret->AsText();
        information.Remove("appSecret");
    }
    Note(Kind::LifeCycle, "start", JsonExtension::ToJson(information));
}

void LocalVorlanSDK::ThrowOnAnotherThread() {
    // The temporary jthread joins at the end of this statement, so the error line is written
    // before the function returns. The exception has to be caught inside the thread, because one
    // that left it would end the process.
    std::jthread([&sdk = Instance()] {
        try {
            ThrowTestException();
        } catch (const Exception& error) {
            sdk.WriteLog(errorLevel, error.what());
        }
    });
}

char* LocalVorlanSDK::DecryptConfig(const char* secret, const char* base64, uint32_t* length) {
    const std::string plain = XTEA::Decrypt(FromBase64(base64), *secret ? secret : Instance().appSecret);
    // The caller owns this buffer and must release it with std::free. It has no terminating zero,
    // so only the length says where the text ends; when the allocation fails the length is 0 and
    // the result null.
    auto* buffer = static_cast<char*>(std::malloc(plain.size()));
    *length = buffer ? static_cast<uint32_t>(plain.copy(buffer, plain.size())) : 0;
    return buffer;
}

} // namespace ostrel
