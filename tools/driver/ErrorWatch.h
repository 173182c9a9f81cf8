#pragma once

#include "engine/core/Log.h"

#include <mutex>

namespace ostrel::driver {

/// Holds the errors that the game logs against those that the script has announced, and keeps its warnings. Any
/// thread may log.
class ErrorWatch {
public:
    void NoteWarning(const std::string& warning);
    /// The first warning of the whole run, across launches, that contains `text`.
    OptionalString FirstWarning(std::string_view text);

    /// From now on errors that contain `text` are no failure, and one of them must come.
    void Announce(std::string text, int lineNumber);
    /// Whether it was announced.
    bool Note(const std::string& error);

    /// Throws `Failure` for the first error that was not announced.
    void RequireNoSurprise();
    /// Throws `Failure` for the first announced error that has not come.
    void RequireAllCame();

private:
    struct Announcement {
        std::string text;
        int lineNumber;
        bool came = false;
    };

    std::mutex lock;
    List<Announcement> announcements;
    OptionalString surprise;
    List<std::string> warnings;
};

} // namespace ostrel::driver
