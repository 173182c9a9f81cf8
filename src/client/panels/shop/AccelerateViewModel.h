#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The offer to finish a job at once for diamonds.
class AccelerateViewModel final : public PanelViewModel<AccelerateViewModel> {
    OSTREL_OBJECT(AccelerateViewModel, BindableObject)
};

} // namespace ostrel
