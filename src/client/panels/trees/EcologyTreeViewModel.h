#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The player's level, and the box that celebrates a new one.
class EcologyTreeViewModel final : public PanelViewModel<EcologyTreeViewModel> {
    OSTREL_OBJECT(EcologyTreeViewModel, BindableObject)
public:
    void CheckLevelUpMessageBox() {} // TODO(step K)
    void LoadCurrentLevelReward() {} // TODO(step K)
};

} // namespace ostrel
