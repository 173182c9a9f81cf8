#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The mailbox: the game's own mail and the pen friends' letters.
class MailViewModel final : public PanelViewModel<MailViewModel> {
    OSTREL_OBJECT(MailViewModel, BindableObject)
};

} // namespace ostrel
