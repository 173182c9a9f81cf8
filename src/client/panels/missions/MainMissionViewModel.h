#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The story's missions: their list, and the boxes that unlock and reward them.
class MainMissionViewModel final : public PanelViewModel<MainMissionViewModel> {
    OSTREL_OBJECT(MainMissionViewModel, BindableObject)
public:
    /// Shows the next box that waits; false when there was nothing to do.
    bool CheckMissionPendingQueue() { return false; } // TODO(step K)
};

} // namespace ostrel
