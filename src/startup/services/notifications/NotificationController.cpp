/*
 * Plans the player's reminders around the life of the game: creation cancels those sent earlier, a
 * pause plans the one for full hearts, and quitting plans a series by days. Texts are localized
 * when a reminder is planned, not when it appears.
 */
#include "startup/services/notifications/NotificationController.h"

#include "client/panels/PlayerCharacter.h"
#include "client/presentation/localization/Localization.h"
#include "framework/utility/ArrayExtention.h"
#include "framework/utility/TimeUtility.h"
#include "gamedata/Config.h"
#include "startup/services/notifications/NotificationManager.h"

namespace ostrel {

namespace {

constexpr int firstLateDay = 10;
constexpr int daysBetweenLateReminders = 3;

void RemindAfter(int days, const std::string& textKey) {
    const DateTime fireTime = TimeUtility::LocalNow() + TimeSpan::FromDays(days);
    NotificationManager::Instance()->SendNew({}, Localized(textKey), fireTime);
}

} // namespace

OSTREL_REFLECT(NotificationController) {
    OSTREL_FIELDS(heartFullNotificationTittle, heartFullNotificationText, twoDaysNotificationText,
                  threeDaysNotificationText, fiveDaysNotificationText, sevenDaysNotificationText,
                  overSevenDaysNotificationLimit);
}

void NotificationController::OnCreate() {
    NotificationManager::Instance()->CancelAllSend();
}

void NotificationController::OnPause(bool paused) {
    const PlayerHeartMessage& hearts = *PlayerCharacter::Instance().PlayerMsg()->HeartState();
    const int missing = hearts.Capacity() - hearts.Amount();
    if (!paused || missing <= 0) {
        return;
    }
    // The time counts from the start of the running refill: with a capacity of 5 and 3 hearts
    // left, it is two refill times after RefillStartTime.
    const DateTime fullAt = (hearts.RefillStartTime() + Config::HeartRefillTime * missing).ToLocalTime();
    NotificationManager& manager = *NotificationManager::Instance();
    // The last heart reminder is cancelled first, so repeated pauses leave one and not several.
    manager.CancelSend(heartNotificationID);
    heartNotificationID =
        manager.SendNew(Localized(heartFullNotificationTittle), Localized(heartFullNotificationText), fullAt);
}

void NotificationController::OnQuit() {
    const Dictionary<int, std::string> textByDay{{2, twoDaysNotificationText},
                                                 {3, threeDaysNotificationText},
                                                 {5, fiveDaysNotificationText},
                                                 {7, sevenDaysNotificationText}};
    for (const auto& [day, textKey] : textByDay) {
        RemindAfter(day, textKey);
    }
    for (int i = 0; i < overSevenDaysNotificationLimit; ++i) {
        // With a limit of 3 these fall 10, 13 and 16 days ahead, each with a text drawn at random
        // from the four above; a limit of 0 plans none.
        RemindAfter(firstLateDay + i * daysBetweenLateReminders, ArrayExtention::RandomObject(textByDay.Values()));
    }
}

} // namespace ostrel
