#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

class HandbookItemModel;

/// The handbook of everything that the player has found.
class HandbookViewModel final : public PanelViewModel<HandbookViewModel> {
    OSTREL_OBJECT(HandbookViewModel, BindableObject)
public:
    // TODO(step K)
    bool SystemUnlock() const { return false; }
    Ref<HandbookItemModel> GetHandbookItemModel(std::string_view /*itemID*/) const { return nullptr; }

    void EnterHandbookMenu() {} // TODO(step K)
};

} // namespace ostrel
