#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

class MainMissionItemModel;

/// The story's missions: their list, and the boxes that unlock and reward them.
class MainMissionViewModel final : public PanelViewModel<MainMissionViewModel> {
    OSTREL_OBJECT(MainMissionViewModel, BindableObject)
public:
    /// Shows the next box that waits; false when there was nothing to do.
    bool CheckMissionPendingQueue() { return false; } // TODO(step K)

    // TODO(step K): what the missions tell the panel.
    void PendingMission(const Ref<MainMissionItemModel>& /*mission*/) {}
    void RegisterMainMission(const Ref<MainMissionItemModel>& /*mission*/) {}
    void UnregisterMainMission(const Ref<MainMissionItemModel>& /*mission*/) {}
    void TryCloseUnlockMsg() {}
};

} // namespace ostrel
