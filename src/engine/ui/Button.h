#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ostrel {

/// A control that is clicked, through any graphic on its object or below it.
class Button : public Selectable, public IClickHandler {
    OSTREL_OBJECT(Button, Selectable)
public:
    Button() { sink = defaultSink; }

    /// What a click does; nothing unless it is usable.
    virtual void Click();
    void OnPointerClick(PointerEvent& event) override;

    Event<> Clicked;

private:
    static constexpr float defaultSink = 0.06f;

    /// The second click of a double click does nothing, so that a purchase is not made twice.
    bool singleClick = false;
};

} // namespace ostrel
