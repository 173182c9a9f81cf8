#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The shop that sells hearts.
class ShopViewModel final : public PanelViewModel<ShopViewModel> {
    OSTREL_OBJECT(ShopViewModel, BindableObject)
};

} // namespace ostrel
