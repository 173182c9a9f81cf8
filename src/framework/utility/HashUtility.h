/*
 * Hashes text with MD5 and compares hashes without regard to case, so one stored in upper case
 * matches too.
 */
#pragma once

#include "engine/core/Strings.h"
#include "engine/io/Crypto.h"

namespace ostrel::HashUtility {

/// 32 lower-case hexadecimal digits.
inline std::string GetMD5Hash(std::string_view text) {
    return ToHex(Md5(AsBytes(text)));
}

inline bool VerifyMD5Hash(std::string_view text, std::string_view md5Hash) {
    return EqualsIgnoringCase(GetMD5Hash(text), md5Hash);
}

} // namespace ostrel::HashUtility
