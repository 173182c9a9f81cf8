/*
 * Answers both requests with true before they return, through the same handlers that take the
 * platform's answers. Each handler empties the stored callback before calling it, so the callback
 * may itself ask again.
 */
#include "startup/platform/IDFAAuthRequestPlugin.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(IDFAAuthRequestPlugin) {
    type.WriteOnlyProperty("OnInfoConfirm", &Self::OnInfoConfirm);
    type.WriteOnlyProperty("OnInfoCancel", &Self::OnInfoCancel);
    type.WriteOnlyProperty("OnRequestSuccess", &Self::OnRequestSuccess);
    type.WriteOnlyProperty("OnRequestFailed", &Self::OnRequestFailed);
}

void IDFAAuthRequestPlugin::ShowRequestInfo(Answer callback) {
    _showRequestInfoCallback = std::move(callback);
    OnInfoConfirm({});
}

void IDFAAuthRequestPlugin::Request(Answer callback) {
    _requestAuthCallback = std::move(callback);
    OnRequestSuccess({});
}

} // namespace ostrel
