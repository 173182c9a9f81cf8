#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

/// Asks for the permission to track. Only the other mobile platform has the question, so here it is granted at once.
class IDFAAuthRequestPlugin final : public Component {
    OSTREL_OBJECT(IDFAAuthRequestPlugin, Component)
public:
    using Answer = Callback<void(bool)>;

    void ShowRequestInfo(Answer callback);
    void Request(Answer callback);

    /// The platform's answers. One that nobody waits for is dropped.
    void OnInfoConfirm(const std::string&) { std::exchange(_showRequestInfoCallback, nullptr)(true); }
    void OnInfoCancel(const std::string&) { std::exchange(_showRequestInfoCallback, nullptr)(false); }
    void OnRequestSuccess(const std::string&) { std::exchange(_requestAuthCallback, nullptr)(true); }
    void OnRequestFailed(const std::string&) { std::exchange(_requestAuthCallback, nullptr)(false); }

private:
    Answer _requestAuthCallback;
    Answer _showRequestInfoCallback;
};

} // namespace ostrel
