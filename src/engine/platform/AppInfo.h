#pragma once

#include <string_view>

namespace ostrel::AppInfo {

/// Of this build, such as "1.2.3".
std::string_view Version();
/// Whether the user's system speaks simplified Chinese.
bool IsSystemSimplifiedChinese();

} // namespace ostrel::AppInfo
