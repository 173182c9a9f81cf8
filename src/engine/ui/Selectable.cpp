/*
 * Tracks whether a control is pressed and turns that into a shrink and a shade when painted. Going
 * down shows at once, while the rise is computed from the time of release, so no update method is
 * needed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OpacityGroup.h"

namespace ostrel {

namespace {

constexpr float riseSeconds = 0.12f;
/// How much darker it gets for each share of its size that it loses.
constexpr float shadePerSink = 1.2f;

} // namespace

OSTREL_REFLECT(Selectable) {
    OSTREL_FIELDS(interactable, sink, greyWhenDisabled);
    OSTREL_READ_WRITE(Interactable);
}

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) {
        RepaintBelow();
    }
}

bool Selectable::IsUsable() const {
    return IsRunning() && interactable && OpacityGroup::AllowUse(Node());
}

void Selectable::OnPointerDown(PointerEvent&) {
    // An unusable control still receives the press but is not shown as pressed.
    SetPressed(IsUsable());
}

void Selectable::OnPointerUp(PointerEvent&) {
    SetPressed(false);
}

void Selectable::OnDisable() {
    pressed = false;
    Canvas::RedrawWithin(Node());
}

void Selectable::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) {
        pressChangeTime = App().Time().Unscaled();
        RepaintBelow();
    }
}

float Selectable::Depth() const {
    // Released 0.03 seconds ago, the depth is 1 - 0.03 / 0.12 = 0.75. The initial time of minus
    // infinity clamps to a depth of 0.
    return pressed ? 1 : 1 - Clamp01(static_cast<float>(App().Time().Unscaled() - pressChangeTime) / riseSeconds);
}

void Selectable::Affect(PaintState& state) const {
    state.grey |= !interactable && greyWhenDisabled;
    if (const float lost = sink * Depth(); lost > 0) {
        const Vector2 center = Rectangle().WorldBounds().Center();
        const float shade = 1 - lost * shadePerSink;
        // Scaling by 1 - lost and shifting by center * lost keeps the center in place: with a
        // center at 100 and 0.1 lost, 90 + 10 is 100 again.
        state.warp = state.warp * Affine::Of(center * lost, 0, {1 - lost, 1 - lost});
        state.tint = state.tint * Color(shade, shade, shade);
        // Only the rise differs from frame to frame; while held, the depth stays at 1.
        state.moving = state.moving || !pressed;
    }
}

} // namespace ostrel
