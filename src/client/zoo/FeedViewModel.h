#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The panel from which the animals are fed.
class FeedViewModel final : public PanelViewModel<FeedViewModel> {
    OSTREL_OBJECT(FeedViewModel, BindableObject)
public:
    void OpenCommand() {} // TODO(step J)
};

} // namespace ostrel
