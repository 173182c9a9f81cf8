#pragma once

#include "engine/core/Color.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

/// What an object hands down to the graphics on it and below it.
struct PaintState {
    Color tint = Color::White();
    bool grey = false;
    bool catchesPointer = true;
    /// Moves the picture in world space, but not where it is hit.
    Affine warp;
    /// In world space.
    std::optional<Rect> clip;
};

/// A component that works on its object's rectangle. An object without one gets one that fills its parent.
class Widget : public Component {
    OSTREL_OBJECT(Widget, Component)
public:
    LayoutRect& Rectangle() const;

    /// Asked while it runs, whenever its canvas is drawn or hit.
    virtual void Affect(PaintState&) const {}

protected:
    void OnCreate() override { Rectangle(); }

private:
    mutable Weak<LayoutRect> rectangle;
};

} // namespace ostrel
