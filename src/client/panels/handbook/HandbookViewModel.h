#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The handbook of everything that the player has found.
class HandbookViewModel final : public PanelViewModel<HandbookViewModel> {
    OSTREL_OBJECT(HandbookViewModel, BindableObject)
};

} // namespace ostrel
