/*
 * Passes a renderer's changes on to the render queue, which draws later. While its slot is
 * negative the queue is told nothing, so enabling adds the renderer first and only then
 * invalidates it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Reflect.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

OSTREL_REFLECT(Renderer) {
    OSTREL_FIELDS(material);
    OSTREL_READ_WRITE(Material);
}

Rect Renderer::Bounds() const {
    return Node().ToWorld().Bounds(LocalBounds());
}

void Renderer::SetMaterial(Ref<ostrel::Material> value) {
    // The exchange yields the old material, so setting the same one again asks for no drawing.
    if (std::exchange(material, std::move(value)) != material) {
        Redraw();
    }
}

void Renderer::Invalidate() {
    if (slot >= 0) {
        RenderQueue::Instance().NoteStale(*this);
    }
    Redraw();
}

void Renderer::Redraw() {
    if (slot >= 0) {
        RenderQueue::Instance().NoteChanged(*this);
    }
}

void Renderer::OnEnable() {
    RenderQueue::Instance().Add(*this);
    Invalidate();
}

void Renderer::OnDisable() {
    RenderQueue::Instance().Remove(*this);
}

} // namespace ostrel
