/*
 * Feeds three global shader values: the pivot, the size and the bias of the bend. Enabling sends
 * all three, the update in each frame sends only those that differ from the last ones seen, and
 * disabling sets them to zero. One component drives this through its own life cycle, and a debug
 * component forwards its own to a controller it refers to.
 */
#include "client/presentation/rendering/WorldBend.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/render/Graphics.h"

namespace ostrel {

namespace {

constexpr std::string_view bendSizeID = "_G_BendSize";
constexpr std::string_view bendBiasID = "_G_BendBias";
constexpr std::string_view pivotPositionID = "_G_PivotPosition";

void Send(std::string_view name, Vector3 value) {
    Graphics::Instance().Globals().Set(name, {value.x, value.y, value.z});
}

} // namespace

OSTREL_REFLECT(BendController) {
    OSTREL_FIELDS(bendSize, bendBias, pivotPoint);
    // For the clips of the controller's animator.
    type.Property("BendSize", &Self::bendSize, [](Self& self, Vector2 value) { self.bendSize = value; });
    type.Property("BendBias", &Self::bendBias, [](Self& self, Vector2 value) { self.bendBias = value; });
}

// Sends everything without comparing. `DisableBend` leaves the remembered values as they are, so
// `UpdateShader` alone would see no change and not restore the zeroed ones.
void BendController::EnableBend() const {
    Send(pivotPositionID, PivotPosition());
    Send(bendSizeID, bendSize * BendSizeScale);
    Send(bendBiasID, bendBias);
}

void BendController::DisableBend() const {
    for (const std::string_view name : {pivotPositionID, bendSizeID, bendBiasID}) {
        Send(name, {});
    }
}

void BendController::UpdateShader() {
    const Vector3 pivot = PivotPosition();
    if (std::exchange(lastPivotPosition, pivot) != pivot) {
        Send(pivotPositionID, pivot);
    }
    if (std::exchange(lastBendSize, bendSize) != bendSize) {
        Send(bendSizeID, bendSize * BendSizeScale);
    }
    // Negative biases are raised to 0 in the field itself: (-2, 3) becomes (0, 3).
    const Vector2 askedBias = std::exchange(bendBias, {std::max(bendBias.x, 0.0f), std::max(bendBias.y, 0.0f)});
    // The second test matters when the clamped value equals the last one. `EnableBend` may have
    // sent the negative bias as it was, and this replaces it.
    if (std::exchange(lastBendBias, bendBias) != bendBias || askedBias != bendBias) {
        Send(bendBiasID, bendBias);
    }
}

OSTREL_REFLECT(RenderController) {
    OSTREL_FIELDS(bendController, bendAnimator);
    OSTREL_WRITE_ONLY(BendDirection);
}

void RenderController::SetEnable(bool on) const {
    if (on) {
        bendController->EnableBend();
    } else if (bendController) {
        bendController->DisableBend();
    }
}

void RenderController::SetBendDirection(BendDirection direction) {
    // Right gives 1, Left gives -1, and Up, Down and Center all give 0.
    bendAnimator->SetInt("Horizontal", (direction == BendDirection::Right) - (direction == BendDirection::Left));
}

OSTREL_REFLECT(DebugRenderController) {
    OSTREL_FIELDS(controller);
}

void DebugRenderController::OnUpdate() {
    if (controller) {
        controller->OnUpdate();
    }
}

void DebugRenderController::Switch(bool on) const {
    if (controller) {
        controller->SetEnable(on);
    }
}

} // namespace ostrel
