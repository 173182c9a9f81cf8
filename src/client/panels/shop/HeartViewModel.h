#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The hearts and the countdown to the next one.
class HeartViewModel final : public PanelViewModel<HeartViewModel> {
    OSTREL_OBJECT(HeartViewModel, BindableObject)
};

} // namespace ostrel
