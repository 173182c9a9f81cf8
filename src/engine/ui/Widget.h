#pragma once

#include "engine/ui/LayoutRect.h"

namespace ostrel {

/// A component that works on its object's rectangle. An object without one gets one that fills its parent.
class Widget : public Component {
    OSTREL_OBJECT(Widget, Component)
public:
    LayoutRect& Rectangle() const;

protected:
    void OnCreate() override { Rectangle(); }

private:
    mutable Weak<LayoutRect> rectangle;
};

} // namespace ostrel
