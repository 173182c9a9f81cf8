#include "startup/services/notifications/QueuedNotificationManager.h"

#include "startup/services/notifications/LocalNotificationCenter.h"

namespace ostrel {

OSTREL_REFLECT(QueuedNotificationManager) {}

void QueuedNotificationManager::Initialize(const NotificationChannel& channel) {
    channelID = channel.id;
    INotificationCenter& center = LocalNotificationCenter::Instance();
    center.RegisterChannel(channel);
    center.Received.Add(this, [this](const Notification& notification) {
        if (notification.channel == channelID) {
            Delivered(notification);
        }
    });
}

void QueuedNotificationManager::ScheduleNotification(Notification notification) {
    notification.channel = channelID;
    queue.RemoveWhere([&](const Notification& waiting) { return waiting.id != 0 && waiting.id == notification.id; });
    queue.Add(std::move(notification));
}

void QueuedNotificationManager::OnUpdate() {
    const auto isDue = [](const Notification& waiting) { return waiting.fireTime.ToUniversalTime() <= App().Now(); };
    const List<Notification> expired = queue.Where(isDue);
    queue.RemoveWhere(isDue);
    for (const Notification& notification : expired) {
        Expired(notification);
    }
}

void QueuedNotificationManager::OnPause(bool paused) {
    while (paused && !queue.IsEmpty()) {
        LocalNotificationCenter::Instance().Send(queue.TakeFirst());
    }
}

} // namespace ostrel
