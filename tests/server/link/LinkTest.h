/*
 * Gives the link tests their raw material: messages built from typed values or from hex digits,
 * and objects made from a template.
 */
#pragma once

#include "engine/io/Crypto.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "server/link/NetBufferExtension.h"
#include "support/EngineTest.h"

namespace ostrel {

/// The values in their wire form, one after the other.
template <class... Values>
BitBuffer Written(const Values&... values) {
    BitBuffer buffer;
    (NetBufferExtension::Write(buffer, values), ...);
    return buffer;
}

/// Blanks are passed over.
inline BitBuffer FromHex(std::string_view hex) {
    // Each pair of digits makes one byte, so "0300 206162 01" gives six; the blanks only group the
    // digits for the reader.
    const std::string digits = ReplaceAll(hex, " ", "");
    BitBuffer buffer;
    for (size_t i = 0; i < digits.size(); i += 2) {
        buffer.Write(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return buffer;
}

inline Ref<SceneObject> Spawn(std::string_view templatePath) {
    return Resources::Instance().Load<SceneObject>(templatePath)->Instantiate();
}

} // namespace ostrel
