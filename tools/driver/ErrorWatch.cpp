/*
 * Sorts each logged error on arrival as announced or surprising, and leaves the throwing to the
 * Require methods, so the thread that logs never gets a Failure from here.
 */
#include "ErrorWatch.h"

#include "Script.h"

namespace ostrel::driver {

void ErrorWatch::Announce(std::string text, int lineNumber) {
    const std::scoped_lock guard(lock);
    announcements.Add({std::move(text), lineNumber});
}

bool ErrorWatch::Note(const std::string& error) {
    const std::scoped_lock guard(lock);
    bool announced = false;
    // The loop goes on after a match, so one error ticks off all the announcements whose text it
    // contains, the same text announced twice included.
    for (Announcement& announcement : announcements) {
        if (Contains(error, announcement.text)) {
            announced = announcement.came = true;
        }
    }
    // Only the first surprise is kept and nothing clears it, so once set it makes each later
    // RequireNoSurprise throw the same message.
    if (!announced && !surprise) {
        surprise = error;
    }
    return announced;
}

void ErrorWatch::NoteWarning(const std::string& warning) {
    const std::scoped_lock guard(lock);
    warnings.Add(warning);
}

OptionalString ErrorWatch::FirstWarning(std::string_view text) {
    const std::scoped_lock guard(lock);
    const int index = warnings.IndexWhere([&](const std::string& warning) { return Contains(warning, text); });
    return index >= 0 ? OptionalString(warnings[index]) : std::nullopt;
}

void ErrorWatch::RequireNoSurprise() {
    const std::scoped_lock guard(lock);
    if (surprise) {
        throw Failure("the game logged an error: " + *surprise);
    }
}

void ErrorWatch::RequireAllCame() {
    const std::scoped_lock guard(lock);
    for (const Announcement& announcement : announcements) {
        if (!announcement.came) {
            throw Failure(
                Format("the error \"{0}\" of line {1} was never logged", announcement.text, announcement.lineNumber));
        }
    }
}

} // namespace ostrel::driver
