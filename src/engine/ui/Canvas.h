#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace ostrel {

class Graphic;

/// Draws the graphics on its object and below it, down to the next canvas, at one place in the drawing order.
///
/// A screen canvas covers the view of its camera. Any other stays where its object is: in the world, as a bubble over
/// the map does, or inside another canvas, whose layer and opacity it takes.
///
/// It keeps its triangles until one of its widgets has changed (see `Widget::Repaint`), so a menu that stands still
/// costs nothing to draw.
class Canvas final : public Renderer {
    OSTREL_OBJECT(Canvas, Renderer)
public:
    Canvas() { redraws = Redraws::WhenChanged; }

    /// The camera that shows an object of the interface, or null.
    static Ref<Camera> CameraOf(const SceneObject& node);
    /// The outermost canvas on the object or above it, or null.
    static Ref<Canvas> RootOf(const SceneObject& node);
    static List<Ref<Canvas>> AllRunning();
    /// Has the canvas that draws the object draw again.
    static void RedrawFor(const SceneObject& node);
    /// The same, and every canvas below the object.
    static void RedrawWithin(const SceneObject& node);

    bool IsScreen() const { return screen; }
    /// Screen pixels to a unit of a screen canvas. It follows the width, or the height as `Match` nears 1, but never
    /// leaves less than the reference height: a very wide screen shows more at the sides.
    float ScaleFactor() const;
    float Match() const { return match; }
    void SetMatch(float value) { match = value; }

    /// The frontmost of its own graphics that catches the pointer there, or null.
    Ref<Graphic> GraphicAt(Vector2 worldPoint) const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    struct Registry;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnSizeChanged() override { Invalidate(); }

    static void SettleAll();
    void Settle();
    /// Tells the canvas above it that it has taken over what lies below it, or given it back.
    void RedrawAround() const;
    void CoverScreen();

    bool screen = false;
    Vector2 referenceSize{1280, 720};
    float match = 0;
    /// All that it draws lies in its rectangle, so that it costs nothing while that is out of view.
    bool bounded = false;

    bool unsettled = true;
};

} // namespace ostrel
