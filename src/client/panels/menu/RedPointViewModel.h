#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The badges: who has something to show, by kind.
class RedPointViewModel final : public PanelViewModel<RedPointViewModel> {
    OSTREL_OBJECT(RedPointViewModel, BindableObject)
};

} // namespace ostrel
