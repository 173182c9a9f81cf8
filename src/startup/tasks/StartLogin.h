#pragma once

#include "startup/tasks/StartupTask.h"

namespace ostrel {

/// Base of the two logins.
class LoginTask : public StartupTask {
    OSTREL_OBJECT(LoginTask, StartupTask)
protected:
    /// Makes the mirrors and has the server fill them, a step in each frame, once the network core is initialised.
    static Routine FetchDocuments();
};

/// The offline login: starts the server inside the game, which loads the save, and begins to play.
class StartLogin final : public LoginTask {
    OSTREL_OBJECT(StartLogin, LoginTask)
public:
    void StartTask() override { StartRoutine(Login()); }

private:
    Routine Login();

    /// The box that says that it failed.
    std::string messageBoxNameYesNo;
};

} // namespace ostrel
