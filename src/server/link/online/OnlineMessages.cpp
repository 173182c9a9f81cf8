/*
 * Lists the fields of each online message for reflection, under their member names. A field added
 * to a struct in OnlineMessages.h is not reflected until it is listed here as well.
 */
#include "server/link/online/OnlineMessages.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(AccountArgs) {
    OSTREL_FIELDS(loginType, deviceID, accountID, accountPassword);
}

OSTREL_REFLECT(ReconnectArgs) {
    OSTREL_FIELDS(loginType, loginToken, deviceID, accountID, accountPassword);
}

OSTREL_REFLECT(PlatformInfo) {
    OSTREL_FIELDS(devicePlatform, analyticsID, channelID, clientVersionCode);
}

OSTREL_REFLECT(ServiceMailMessage) {
    OSTREL_FIELDS(content, contact);
}

OSTREL_REFLECT(LoginReplyMessage) {
    OSTREL_FIELDS(loginToken);
}

OSTREL_REFLECT(SystemEventMessage) {
    OSTREL_FIELDS(type, args);
}

} // namespace ostrel
