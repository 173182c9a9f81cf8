#pragma once

#include "startup/tasks/StartupTask.h"

namespace ostrel {

/// Prepares the message boxes, and so comes before every task that may open one.
class VerifyGameVersionTask final : public StartupTask {
    OSTREL_OBJECT(VerifyGameVersionTask, StartupTask)
public:
    void StartTask() override;
};

/// Refuses a save that a newer game has written, which the login would otherwise replace with a new player.
class VerifyGameDoc final : public StartupTask {
    OSTREL_OBJECT(VerifyGameDoc, StartupTask)
public:
    void StartTask() override;

    /// Compares the parts between the dots, as numbers where both are.
    static bool IsNewer(std::string_view version, std::string_view than);

private:
    std::string messageBoxName;
};

} // namespace ostrel
