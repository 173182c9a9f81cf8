/*
 * Turns the configured weights into shares of the bar, then starts one task at a time and polls it
 * until it is done. `StartNextTask` moves `doneProgress` on by the finished share and takes the
 * next config. When none is left, the progress is set to 1 and the updates go idle.
 */
#include "startup/tasks/StartupController.h"

#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "framework/binding/BindingManager.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(StartupController) {
    OSTREL_FIELDS(configs, enableDebug);
    OSTREL_READ_WRITE(Progress);
}

void StartupController::OnCreate() {
    float totalWeight = 0;
    for (const TaskConfig& config : configs) {
        totalWeight += config.weight;
    }
    for (TaskConfig& config : configs) {
        // Weights 1 and 3 give shares of 0.25 and 0.75. A config without a task still counts in
        // the total; the final jump to 1 makes up for its share.
        config.percentage = totalWeight > 0 ? config.weight / totalWeight : 0;
        if (config.worker->Find<ITask>()) {
            pendingList.Add(config);
        } else {
            Log::Warning("Invalid worker {0}", config.worker->Name());
        }
    }
}

void StartupController::OnStart() {
    StartNextTask();
    BindingManager::Instance().AddSource(this, "Startup");
}

void StartupController::OnDestroy() {
    BindUtility::RemoveSource(this);
}

void StartupController::OnUpdate() {
    if (!currentTask) {
        return;
    }
    if (currentTask->IsDone()) {
        StartNextTask();
    } else {
        // With 0.25 done and a task of share 0.75 halfway, the bar stands at 0.625.
        SetProgress(doneProgress + currentTask->Progress() * currentConfig.percentage);
    }
}

void StartupController::StartNextTask() {
    if (pendingList.IsEmpty()) {
        currentTask = nullptr;
        return SetProgress(1);
    }
    // On the first call `currentConfig` is still the default one, whose share is 0.
    doneProgress += currentConfig.percentage;
    SetProgress(doneProgress);

    currentConfig = pendingList.TakeFirst();
    currentTask = currentConfig.worker->Find<ITask>();
    if (enableDebug) {
        Log::Info("Start next task {0}", currentConfig.worker->Name());
    }
    currentTask->StartTask();
    for (const std::string& stepID : currentConfig.analyticsStepids) {
        SendAnalyticsStep(stepID);
    }
}

void StartupController::SendAnalyticsStep(const std::string& stepID) {
    if (stepID.empty()) {
        return Log::Warning("UnValid AnalyticsStepid");
    }
    Preferences& preferences = Preferences::Instance();
    const std::string key = std::string(PreString) + stepID;
    if (!preferences.GetString(key).empty()) {
        return;
    }
    // Stored and saved before the event goes out, so a step is never sent twice, even if the game
    // ends in between.
    preferences.SetString(key, "AlreadySet");
    preferences.Save();
    OstrelAnalyticsManager::Instance()->SendEvent(newbie_guide{.stepid = stepID}, false);
}

} // namespace ostrel
