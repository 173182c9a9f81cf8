#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// Plays the story's dialogues.
class DialogueViewModel final : public PanelViewModel<DialogueViewModel> {
    OSTREL_OBJECT(DialogueViewModel, BindableObject)
};

} // namespace ostrel
