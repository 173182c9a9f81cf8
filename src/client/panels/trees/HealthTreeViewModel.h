#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The tree of upgrades that healthy points buy.
class HealthTreeViewModel final : public PanelViewModel<HealthTreeViewModel> {
    OSTREL_OBJECT(HealthTreeViewModel, BindableObject)
public:
    void OpenCommand() {} // TODO(step K)
};

} // namespace ostrel
