#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The buttons of the main screen, and the remove mode.
class MainMenuViewModel final : public PanelViewModel<MainMenuViewModel> {
    OSTREL_OBJECT(MainMenuViewModel, BindableObject)
public:
    /// A tap on an item asks whether to remove it.
    bool removeMode = false; // TODO(step K): the button that switches it.
};

} // namespace ostrel
