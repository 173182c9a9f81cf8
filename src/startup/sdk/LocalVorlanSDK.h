#pragma once

#include "startup/sdk/NativeLibrary.h"

namespace ostrel {

/// Stands in for the publisher's library, and contacts nothing: it keeps the latest things that it was handed in
/// memory, and tells of each in its log when the level is 1.
class LocalVorlanSDK : public Service<LocalVorlanSDK> {
public:
    OSTREL_NESTED_ENUM(Kind, Data, SDK, Performance, Tracked, UserInfo, Notification, LifeCycle);

    struct Entry {
        Kind kind;
        std::string name;
        std::string payload;
    };

    static constexpr int Capacity = 256;

    static void ExportTo(NativeLibrary& library);

    /// The oldest first.
    List<Entry> Journal(Kind kind) const;
    int UpdateCount() const { return updateCount; }
    /// Any thread may call it.
    void WriteLog(int level, const std::string& text) const;

private:
    static constexpr int debugLevel = 1;
    static constexpr int errorLevel = 5;

    static void ExportManager(NativeLibrary& library);
    static void ExportReports(NativeLibrary& library);
    static void Note(Kind kind, std::string name, std::string payload = {});
    static void InitApp(const char* json);
    static void ThrowOnAnotherThread();
    /// A configuration is the Base64 of its XTEA cipher text. Without a secret, that of the start is used.
    static char* DecryptConfig(const char* secret, const char* base64, uint32_t* length);

    List<Entry> journal;
    std::string appSecret;
    NativeLibrary::LogReceiver logReceiver = nullptr;
    NativeLibrary::AnalyticsReceiver listener = nullptr;
    int logLevel = errorLevel;
    int updateCount = 0;
};

} // namespace ostrel
