#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The day's missions and the rewards of the week.
class DailyMissionViewModel final : public PanelViewModel<DailyMissionViewModel> {
    OSTREL_OBJECT(DailyMissionViewModel, BindableObject)
};

} // namespace ostrel
