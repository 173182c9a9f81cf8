#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// Hands the jobs that wait to the keepers.
class HumanTaskViewModel final : public PanelViewModel<HumanTaskViewModel> {
    OSTREL_OBJECT(HumanTaskViewModel, BindableObject)
};

} // namespace ostrel
