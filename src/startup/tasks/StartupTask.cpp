/*
 * Opens the boxes that end a failed start-up through the `MessageBoxManager`, which must be
 * initialised by then. Opening one does not finish the task, so the controller stays on it until
 * the player's answer makes the game quit.
 */
#include "startup/tasks/StartupTask.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(StartupTask) {
    OSTREL_READ_ONLY(Progress, IsDone);
}

void StartupTask::OpenFatalBox(const std::string& boxName, std::string title, std::string message, std::string button) {
    // Both texts get the same label and the callback ignores the result, so the game quits however
    // the box is closed.
    MessageBoxManager::Instance()->Open(boxName, {.noText = button,
                                                  .yesText = button,
                                                  .titleText = std::move(title),
                                                  .messageText = std::move(message),
                                                  .onlyYesButton = true,
                                                  .resultCallback = [](MessageBoxResult) { App().RequestQuit(); }});
}

void StartupTask::OpenFailureBox(const std::string& boxName) {
    OpenFatalBox(boxName, Localized(TranslationID::ProgressErrorTitle), Localized(TranslationID::ProgressErrorDesc),
                 Localized(TranslationID::ConfirmButton));
}

} // namespace ostrel
