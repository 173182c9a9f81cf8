#include "engine/scene/SceneObject.h"
#include "framework/binding/RelayCommand.h"
#include "framework/utility/TimeUtility.h"
#include "startup/services/notifications/QueuedNotificationManager.h"

namespace ostrel {

/// Two commands for a developer's buttons, which try the queued notifications.
class NotificationTest final : public Component {
    OSTREL_OBJECT(NotificationTest, Component)
public:
    void FiveMinutesCommand() { Schedule("5Min notification test", 5); }
    void OneMinuteCommand() { Schedule("1Min notification test", 1); }

private:
    void OnStart() override {
        manager = Node().FindOrAdd<QueuedNotificationManager>();
        manager->Initialize({.id = "reminder_channel1",
                             .name = "Reminder Channel",
                             .description = "Reminder notifications",
                             .popsUp = true,
                             .showsBadge = true,
                             .publicOnLockScreen = true,
                             .vibrationPattern = {0}});
    }

    void Schedule(const std::string& title, int minutes) const {
        const DateTime fireTime = TimeUtility::LocalNow() + TimeSpan::FromMinutes(minutes);
        manager->ScheduleNotification({.id = 1, .title = title, .fireTime = fireTime});
    }

    Weak<QueuedNotificationManager> manager;
};

OSTREL_REFLECT(NotificationTest) {
    OSTREL_COMMANDS(FiveMinutesCommand, OneMinuteCommand);
}

} // namespace ostrel
