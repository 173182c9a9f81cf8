/*
 * Holds notifications until they fall due and then moves them to the shown list. Sending and
 * cancelling edit the lists in memory and mark a changed schedule; OnFrame delivers what is due
 * and then writes the schedule if it is marked.
 */
#include "startup/services/notifications/LocalNotificationCenter.h"

#include "framework/utility/JsonExtension.h"

namespace ostrel {

namespace {

auto HasID(int id) {
    return [id](const Notification& notification) { return notification.id == id; };
}

} // namespace

LocalNotificationCenter::LocalNotificationCenter() {
    try {
        const OptionalString text = ReadFile(path);
        // A missing file reads as "{}", which leaves the schedule at its defaults; a failure to
        // read or parse ends in a warning, and the game starts without its old reminders.
        schedule = JsonExtension::FromJson<Schedule>(text.value_or("{}"));
        if (text) {
            file.SetOnDisk(*text);
        }
    } catch (const Exception& error) {
        Log::Warning("The reminders could not be read: {0}", error.what());
    }
    App().Phase(FramePhase::Input).Add(this, &LocalNotificationCenter::OnFrame);
}

int LocalNotificationCenter::Send(Notification notification) {
    if (notification.id == 0) {
        // One more than the highest ID so far, so 7 gives 8. The result is never 0, which stands
        // for a notification without an ID.
        notification.id = schedule.lastID < INT32_MAX ? std::max(schedule.lastID, 0) + 1 : 1;
    }
    schedule.lastID = std::max(schedule.lastID, notification.id);
    notification.fireTime = notification.fireTime.ToUniversalTime();
    // Removes a pending or shown notification with this ID, so a resend replaces it; this also
    // marks the schedule as changed.
    Cancel(notification.id);
    schedule.pending.Add(notification);
    return notification.id;
}

bool LocalNotificationCenter::IsScheduled(int id) const {
    return schedule.pending.Any(HasID(id));
}

void LocalNotificationCenter::Cancel(int id) {
    schedule.pending.RemoveWhere(HasID(id));
    shown.RemoveWhere(HasID(id));
    changed = true;
}

void LocalNotificationCenter::CancelAll() {
    changed |= !schedule.pending.IsEmpty();
    schedule.pending.Clear();
    shown.Clear();
}

void LocalNotificationCenter::Open(int id) {
    if (const int index = shown.IndexWhere(HasID(id)); index >= 0) {
        opened = shown.TakeAt(index);
    }
}

void LocalNotificationCenter::OnFrame() {
    const auto isDue = [now = App().Now()](const Notification& notification) { return notification.fireTime <= now; };
    for (const Notification& notification : schedule.pending.Where(isDue)) {
        // Cancel also clears this ID from shown, so it must come before Add. Received comes last,
        // when both lists are up to date.
        Cancel(notification.id);
        shown.Add(notification);
        Received(notification);
    }
    SaveIfChanged();
}

void LocalNotificationCenter::SaveIfChanged() {
    if (std::exchange(changed, false)) {
        file.Write(JsonExtension::ToJson(schedule));
    }
}

} // namespace ostrel
