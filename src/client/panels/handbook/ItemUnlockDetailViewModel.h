#pragma once

#include "client/panels/IItemDetail.h"
#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The box that presents something newly found, on the main screen and only while nothing else is going on.
/// No scene registers it yet; the game-play event queue is the one thing with a detail to show.
class ItemUnlockDetailViewModel final : public PanelViewModel<ItemUnlockDetailViewModel> {
    OSTREL_OBJECT(ItemUnlockDetailViewModel, BindableObject)
public:
    /// False, showing nothing, away from the main screen, over another box or while an event plays.
    bool PopupItemDetail(const Weak<IItemDetail>& item);
    /// False while the tutorial leads.
    bool PopItemDetailSimple(const Weak<IItemDetail>& item);
    void CloseDetail();

    const Weak<IItemDetail>& ItemDetail() const { return itemDetail; }
    void ExitCommand() { CloseDetail(); }

private:
    Weak<IItemDetail> itemDetail;
};

} // namespace ostrel
