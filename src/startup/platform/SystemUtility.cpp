/*
 * Passes clipboard and channel requests on to AndroidUtility, logging them first when enableDebug
 * is set, and turns a version text into one comparable number.
 */
#include "startup/platform/SystemUtility.h"

#include "engine/core/Strings.h"
#include "engine/platform/AppInfo.h"
#include "startup/platform/AndroidUtility.h"

namespace ostrel {

void SystemUtility::SetClipboard(const std::string& text) const {
    if (enableDebug) {
        Log::Info("SetClipboard, text={0}", text);
    }
    AndroidUtility::Instance()->SetClipboard(text);
}

void SystemUtility::GetClipboard(ISystemUtility::TextCallback callback) const {
    if (enableDebug) {
        // Only whether there is a callback is logged, and that before the move below gives it
        // away.
        Log::Info("GetClipboard, callback={0}", static_cast<bool>(callback));
    }
    AndroidUtility::Instance()->GetClipboard(std::move(callback));
}

std::string SystemUtility::GetChannelID() const {
    const std::string channel = AndroidUtility::Instance()->GetChannelID();
    if (enableDebug) {
        Log::Info("GetChannelID: {0}", channel);
    }
    return channel;
}

int SystemUtility::GetVersionCode() {
    return GetVersionCode(AppInfo::Version());
}

int SystemUtility::GetVersionCode(std::string_view version) {
    const List<std::string> parts = Split(version, ".");
    if (parts.Count() != 3) {
        return 0;
    }
    // Each step moves the sum two decimal places: "2.14.7" goes 2, 214, 21407. Codes sort as
    // versions do while the last two parts stay below 100. Being unsigned, a huge part wraps round
    // rather than overflowing a signed int.
    unsigned code = 0;
    for (const std::string& part : parts) {
        const std::optional<int> number = ParseInt(part);
        if (!number) {
            return 0;
        }
        code = code * 100 + *number;
    }
    return static_cast<int>(code);
}

} // namespace ostrel
