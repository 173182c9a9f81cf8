#include "startup/services/notifications/NotificationManager.h"

#include "startup/sdk/VorlanSDKManager.h"
#include "startup/services/notifications/LocalNotificationCenter.h"

namespace ostrel {

namespace {

constexpr const char* channelID = "channel_id";
constexpr const char* channelName = "Default Channel";
constexpr const char* channelDescription = "Generic notifications";

INotificationCenter& Center() {
    return LocalNotificationCenter::Instance();
}

} // namespace

OSTREL_REFLECT(NotificationManager) {}

void NotificationManager::OnStart() {
    Center().Received.Add(this, &NotificationManager::OnReceived);
    Center().RegisterChannel({.id = channelID, .name = channelName, .description = channelDescription});
}

int NotificationManager::SendNew(const std::string& title, const std::string& text, DateTime fireTime) {
    return Center().Send({.channel = channelID, .title = title, .text = text, .fireTime = fireTime});
}

void NotificationManager::CancelSend(int notificationID) {
    if (Center().IsScheduled(notificationID)) {
        Center().Cancel(notificationID);
    }
}

void NotificationManager::CancelAllSend() {
    Center().CancelAll();
}

void NotificationManager::OnFocus(bool) {
    if (const std::optional<Notification> opener = Center().OpenedThrough()) {
        Log::Info("Opened through notification {0}, channel {1}, data {2}", opener->id, opener->channel,
                  opener->intentData);
    }
}

void NotificationManager::OnReceived(const Notification& notification) {
    Log::Info("Notification received : {0}\n\n Notification received: \n .Title: {1}\n .Body: {2}\n .Channel: {3}",
              notification.id, notification.title, notification.text, notification.channel);
}

std::string NotificationProgressManager::DictionaryToJson(const Dictionary<std::string, std::string>& fields) {
    return UnescapedJson(fields);
}

void NotificationProgressManager::UpdateNotification(const std::string& json) const {
    libNotificationProgress::UpdateNotification(json);
}

} // namespace ostrel
