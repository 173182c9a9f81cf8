#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The buttons of the main screen, and the remove mode.
class MainMenuViewModel final : public PanelViewModel<MainMenuViewModel> {
    OSTREL_OBJECT(MainMenuViewModel, BindableObject)
};

} // namespace ostrel
