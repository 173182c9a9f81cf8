#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/presentation/boxes/MessageBoxArgs.h"

namespace ostrel {

class DialogueItemModel;

/// Plays the story's dialogues, a line at a time.
class DialogueViewModel final : public PanelViewModel<DialogueViewModel> {
    OSTREL_OBJECT(DialogueViewModel, BindableObject)
public:
    void Release() override { lines.Clear(); }

    /// False, and nothing happens, when the dialogue has no lines. One that is opened during another follows it in the
    /// same box. `onDialogueEnd` runs once the box has closed.
    bool OpenDialogueMsg(std::string_view dialogueID, MessageBoxArgs::ResultCallback onDialogueEnd = {});
    /// Shows the next line, or closes the box after the last.
    void ContinueDialogue();

    const Ref<DialogueItemModel>& CurrentItemModel() const { return currentItemModel; }

private:
    void OnBoxClosed(MessageBoxResult result);

    List<Ref<DialogueItemModel>> lines;
    Ref<DialogueItemModel> currentItemModel;
    /// One for each dialogue in the box, so there are none while it is closed.
    List<MessageBoxArgs::ResultCallback> endActions;
    /// The guide step that the player's next tap reports.
    std::string tutorialID;
};

} // namespace ostrel
