#pragma once

#include "engine/input/PointerHandlers.h"
#include "gamedata/Enums.h"

namespace ostrel {

class HandbookViewModel;

/// On a tab of the handbook: a double tap steps through the entries of its category whose rewards wait.
class HandbookDoubleClick final : public Component, public IClickHandler {
    OSTREL_OBJECT(HandbookDoubleClick, Component)
public:
    void OnPointerClick(PointerEvent& event) override;

    HandbookCategory category = HandbookCategory::None;

private:
    Weak<HandbookViewModel> handbook;
};

} // namespace ostrel
