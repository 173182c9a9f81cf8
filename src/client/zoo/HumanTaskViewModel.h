#pragma once

#include "client/panels/PanelViewModel.h"
#include "server/link/Messages.h"

namespace ostrel {

class TileMapItemModel;

/// Hands the jobs that wait to the keepers.
class HumanTaskViewModel final : public PanelViewModel<HumanTaskViewModel> {
    OSTREL_OBJECT(HumanTaskViewModel, BindableObject)
public:
    /// For a keeper whom the player has dropped on an item.
    void ClaimTask(int64_t /*humanID*/, HumanTaskType /*type*/, int64_t /*targetID*/) {} // TODO(step I)
    /// The item is leaving the map: it leaves every queue, and no keeper stays reserved for it.
    void ForgetTarget(const TileMapItemModel& /*item*/) {} // TODO(step I)
};

} // namespace ostrel
