/*
 * Answers from the build's constants and from the environment, which is read anew at each call.
 */
#include "engine/platform/AppInfo.h"

#include "generated/BuildPaths.h"

#include <cstdlib>

namespace ostrel::AppInfo {

std::string_view Version() {
    return BuildPaths::version;
}

bool IsSystemSimplifiedChinese() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides alone: LC_ALL=en_US hides
        // LANG=zh_CN.
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            return locale.starts_with("zh_CN") || locale.starts_with("zh_SG");
        }
    }
    return false;
}

} // namespace ostrel::AppInfo
