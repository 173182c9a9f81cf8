#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

/// Schedules a reminder for full hearts when the game is put away, and reminders to come back when it quits.
/// Entering the game cancels them all.
class NotificationController final : public Component {
    OSTREL_OBJECT(NotificationController, Component)
private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // Keys of texts; an empty one gives no text.
    std::string heartFullNotificationTittle;
    std::string heartFullNotificationText;
    std::string twoDaysNotificationText;
    std::string threeDaysNotificationText;
    std::string fiveDaysNotificationText;
    std::string sevenDaysNotificationText;
    /// How many more follow the seventh day.
    int overSevenDaysNotificationLimit = 10;

    int heartNotificationID = 0;
};

} // namespace ostrel
