#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// Shows what a package of rewards held.
class RewardPackageViewModel final : public PanelViewModel<RewardPackageViewModel> {
    OSTREL_OBJECT(RewardPackageViewModel, BindableObject)
};

} // namespace ostrel
