/*
 * Asks the running canvases that answer to this tester for their graphic under a screen point,
 * each through its own camera, and keeps the frontmost hit.
 */
#include "engine/ui/CanvasHitTester.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace ostrel {

namespace {

std::optional<PointerHit> HitOn(const Canvas& canvas, Vector2 screenPoint) {
    const Ref<Camera> camera = Canvas::CameraOf(canvas.Node());
    const Ref<Graphic> graphic = camera ? canvas.GraphicAt(camera->ScreenToWorld(screenPoint).XY()) : nullptr;
    if (!graphic) {
        return std::nullopt;
    }
    return PointerHit{&graphic->Node(), {.isInterface = true, .cameraOrder = camera->Order(), .place = canvas.Key()}};
}

} // namespace

OSTREL_REFLECT(CanvasHitTester) {}

std::optional<PointerHit> CanvasHitTester::HitAt(Vector2 screenPoint) const {
    std::optional<PointerHit> front;
    for (const Ref<Canvas>& canvas : Canvas::AllRunning()) {
        // The nearest tester on the canvas's object or above it must be this one, so a canvas
        // below a nested tester is left to that tester.
        if (canvas->Node().IsWithin(Node()) && canvas->Node().FindInParents<CanvasHitTester>() == this) {
            front = Frontmost(front, HitOn(*canvas, screenPoint));
        }
    }
    return front;
}

} // namespace ostrel
