#pragma once

#include "engine/scene/SceneSingleton.h"
#include "startup/services/notifications/INotificationCenter.h"

namespace ostrel {

/// Posts the game's reminders to its one channel of the notification centre.
class NotificationManager final : public Component, public SceneSingleton<NotificationManager> {
    OSTREL_OBJECT(NotificationManager, Component)
public:
    /// Gives the centre's ID.
    int SendNew(const std::string& title, const std::string& text, DateTime fireTime);
    /// One that is shown already stays.
    void CancelSend(int notificationID);
    void CancelAllSend();

private:
    void OnStart() override;
    void OnFocus(bool focused) override;
    void OnReceived(const Notification& notification);
};

/// Hands the description of a notification to the publisher's SDK.
class NotificationProgressManager : public Service<NotificationProgressManager> {
public:
    /// Nothing is escaped.
    static std::string DictionaryToJson(const Dictionary<std::string, std::string>& fields);
    void UpdateNotification(const std::string& json) const;
};

} // namespace ostrel
