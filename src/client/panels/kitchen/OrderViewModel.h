#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The kitchen's panel: pans, recipes and raw materials.
class OrderViewModel final : public PanelViewModel<OrderViewModel> {
    OSTREL_OBJECT(OrderViewModel, BindableObject)
public:
    void OpenCommand() {} // TODO(step I)
};

} // namespace ostrel
