#pragma once

#include "engine/scene/Component.h"
#include "startup/services/notifications/INotificationCenter.h"

namespace ostrel {

/// Holds notifications back while the game is in front, and hands them to the centre when it is put away or quits.
class QueuedNotificationManager final : public Component {
    OSTREL_OBJECT(QueuedNotificationManager, Component)
public:
    void Initialize(const NotificationChannel& channel);
    /// To the channel of `Initialize`. It takes the place of a waiting one with the same ID.
    void ScheduleNotification(Notification notification);

    /// The centre has shown one.
    Event<const Notification&> Delivered;
    /// One fell due while it was held back, and is dropped.
    Event<const Notification&> Expired;

private:
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    std::string channelID;
    List<Notification> queue;
};

} // namespace ostrel
