#pragma once

#include "startup/tasks/StartupTask.h"

namespace ostrel {

/// Runs the start scene's tasks one after the other, and gives the loading screen their progress as "Startup".
class StartupController final : public BindableBehaviour {
    OSTREL_OBJECT(StartupController, Component)
public:
    /// Begins the preference that says that a step has been reported.
    static constexpr std::string_view PreString = "Version_1_";

    struct TaskConfig {
        /// The object that carries the task.
        Weak<SceneObject> worker;
        /// Its share of the bar, against the others'.
        float weight = 1;
        /// Reported when the task starts, once for each installation.
        List<std::string> analyticsStepids;
        OSTREL_STRUCT(worker, weight, analyticsStepids)

        float percentage = 0;
    };

    float Progress() const { return progress; }
    void SetProgress(float value) { SetProperty(progress, value, "Progress"); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void StartNextTask();
    static void SendAnalyticsStep(const std::string& stepID);

    List<TaskConfig> configs;
    bool enableDebug = true;

    List<TaskConfig> pendingList;
    TaskConfig currentConfig;
    Weak<ITask> currentTask;
    float progress = 0;
    /// The shares of the tasks that have finished.
    float doneProgress = 0;
};

} // namespace ostrel
