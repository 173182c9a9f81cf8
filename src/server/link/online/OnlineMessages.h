/*
 * Defines plain data records for the online service, with the enums they use. SessionController
 * fills the argument records for its requests and reads the login reply.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

// The records that travel to and from the online service. A text that was never set travels as null.

namespace ostrel {

OSTREL_ENUM(LoginType, DeviceID, GameAccount);
OSTREL_ENUM(DevicePlatform, Android, iOS);
OSTREL_ENUM(SystemEventType, ForceLogout);

// DoLogin sets only loginType and deviceID, so the account fields stay unset there.
struct AccountArgs : Object {
    OSTREL_OBJECT(AccountArgs, Object)

    LoginType loginType = LoginType::DeviceID;
    OptionalString deviceID;
    OptionalString accountID;
    OptionalString accountPassword;
};

// Adds to the fields of AccountArgs the token kept from the last successful login.
struct ReconnectArgs : Object {
    OSTREL_OBJECT(ReconnectArgs, Object)

    LoginType loginType = LoginType::DeviceID;
    OptionalString loginToken;
    OptionalString deviceID;
    OptionalString accountID;
    OptionalString accountPassword;
};

struct PlatformInfo : Object {
    OSTREL_OBJECT(PlatformInfo, Object)

    DevicePlatform devicePlatform = DevicePlatform::Android;
    OptionalString analyticsID;
    OptionalString channelID;
    OptionalString clientVersionCode;
};

struct ServiceMailMessage : Object {
    OSTREL_OBJECT(ServiceMailMessage, Object)

    OptionalString content;
    OptionalString contact;
};

// SessionController keeps this token and sends it back in ReconnectArgs after a dropped
// connection.
struct LoginReplyMessage : Object {
    OSTREL_OBJECT(LoginReplyMessage, Object)

    OptionalString loginToken;
};

struct SystemEventMessage : Object {
    OSTREL_OBJECT(SystemEventMessage, Object)

    SystemEventType type = SystemEventType::ForceLogout;
    OptionalString args;
};

} // namespace ostrel
