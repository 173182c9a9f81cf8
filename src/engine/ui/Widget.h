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
    /// Something above changes the picture by itself, as a button rising after a press does: what is drawn with it
    /// is drawn again in the next frame.
    bool moving = false;
};

/// A component that works on its object's rectangle. An object without one gets one that fills its parent.
///
/// A canvas keeps what it drew until one of its widgets calls `Repaint`, which each does when what it shows changes:
/// its content, its place or size, or its running. A subclass that overrides `OnEnable`, `OnDisable`, `OnMoved` or
/// `OnSizeChanged` must call the one here.
class Widget : public Component {
    OSTREL_OBJECT(Widget, Component)
public:
    LayoutRect& Rectangle() const;

    /// Asked while it runs, whenever its canvas is drawn or hit.
    virtual void Affect(PaintState&) const {}

protected:
    /// Has the canvas that draws its object draw again. One that does not run is drawn by nobody, and is drawn as it
    /// is then when it starts.
    void Repaint() const;
    /// The same, for a change to what `Affect` hands down, which also reaches the canvases below its object.
    void RepaintBelow() const;

    void OnCreate() override { Rectangle(); }
    void OnEnable() override { Repaint(); }
    /// It no longer runs, but its canvas still shows it.
    void OnDisable() override;
    void OnMoved() override { Repaint(); }
    void OnSizeChanged() override { Repaint(); }

private:
    mutable Weak<LayoutRect> rectangle;
};

} // namespace ostrel
