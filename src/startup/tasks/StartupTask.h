#pragma once

#include "framework/binding/BindableBehaviour.h"

namespace ostrel {

/// One step of the start-up, as the `StartupController` runs it.
class ITask {
public:
    virtual ~ITask() = default;

    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// A task that never says so stops the start-up, as those do that end in a fatal box.
    virtual bool IsDone() const = 0;
    virtual void StartTask() = 0;
};

/// Base of the tasks, which are components of the start scene.
class StartupTask : public BindableBehaviour, public ITask {
    OSTREL_OBJECT(StartupTask, Component)
public:
    float Progress() const override { return progress; }
    bool IsDone() const override { return done; }

protected:
    void Finish() {
        progress = 1;
        done = true;
    }

    /// Opens a box with one button, after which the game quits whatever the answer.
    static void OpenFatalBox(const std::string& boxName, std::string title, std::string message, std::string button);
    /// The fatal box for a failure that has no words of its own.
    static void OpenFailureBox(const std::string& boxName);

    float progress = 0;
    bool done = false;
};

} // namespace ostrel
