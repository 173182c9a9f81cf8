#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// Gives the enclosures their views in the game scene.
class DisplayAreaViewModel final : public PanelViewModel<DisplayAreaViewModel> {
    OSTREL_OBJECT(DisplayAreaViewModel, BindableObject)
public:
    void Initialize() override;
    void Release() override;
};

} // namespace ostrel
