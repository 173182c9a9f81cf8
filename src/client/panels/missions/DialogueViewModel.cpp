/*
 * Queues the lines of one or more dialogues and plays them through a single message box.
 * OpenDialogueMsg appends lines and an end action, ContinueDialogue takes the next line or closes
 * the box, and OnBoxClosed runs the end actions. Whether endActions is empty tells whether a box
 * is already showing.
 */
#include "client/panels/missions/DialogueViewModel.h"

#include "client/panels/missions/DialogueItemModel.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenStates.h"
#include "engine/core/Reflect.h"
#include "startup/services/OstrelAnalyticsManager.h"

namespace ostrel {

OSTREL_REFLECT(DialogueViewModel) {
    OSTREL_READ_ONLY(CurrentItemModel);
}

bool DialogueViewModel::OpenDialogueMsg(std::string_view dialogueID, MessageBoxArgs::ResultCallback onDialogueEnd) {
    const Row<DialogueData> dialogue = GameDataSet::Instance().GetDialogueData(dialogueID);
    if (!dialogue) {
        return false;
    }
    const int linesBefore = lines.Count();
    for (const std::string& partID : dialogue->DialoguePartIDs) {
        if (const Row<DialoguePartData> part = GameDataSet::Instance().GetDialoguePartData(partID)) {
            lines.Add(New<DialogueItemModel>(part));
            lines.Last()->ContinueCommand = New<RelayCommand>(Action(this, &Self::ContinueDialogue));
        }
    }
    // Compares counts because lines may still hold those of a running dialogue: 3 waiting before
    // and 3 after means that this one added none.
    if (lines.Count() == linesBefore) {
        return false;
    }

    // Read before the next line adds an action, after which the list is never empty.
    const bool onShow = !endActions.IsEmpty();
    endActions.Add(std::move(onDialogueEnd));
    if (!onShow) {
        ContinueDialogue();
        MessageBoxManager::Instance()->Open(MainMenuStateName::DialogueMessageBox,
                                            {.delayedCallback = {this, &Self::OnBoxClosed}});
    }
    tutorialID = dialogue->TutorialID;
    return true;
}

void DialogueViewModel::ContinueDialogue() {
    if (!tutorialID.empty()) {
        OstrelAnalyticsManager::Instance()->SendGuide(std::exchange(tutorialID, {}));
    }
    if (lines.IsEmpty()) {
        return MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
    }
    SetProperty(currentItemModel, lines.TakeFirst(), "CurrentItemModel");
}

void DialogueViewModel::OnBoxClosed(MessageBoxResult result) {
    // Lines and actions are both emptied before the actions run, so an action may open a new
    // dialogue: its lines are kept, and it gets a box of its own.
    lines.Clear();
    for (const MessageBoxArgs::ResultCallback& action : std::exchange(endActions, {})) {
        action(result);
    }
}

} // namespace ostrel
