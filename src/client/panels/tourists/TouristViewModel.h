#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The tourists' visits.
class TouristViewModel final : public PanelViewModel<TouristViewModel> {
    OSTREL_OBJECT(TouristViewModel, BindableObject)
};

} // namespace ostrel
