#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace ostrel {

/// Base of the controls. With all that lies below it, it sinks while pressed and greys while it cannot be used.
/// Both looks are only painted: the object keeps its placement, so clips and the pointer are not disturbed.
class Selectable : public Widget, public IPressHandler {
    OSTREL_OBJECT(Selectable, Widget)
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Running, interactable, and in no group that forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void Affect(PaintState& state) const override;

protected:
    void OnEnable() override { RepaintBelow(); }
    void OnDisable() override;

    /// How much of its size it loses while pressed.
    float sink = 0;

private:
    void SetPressed(bool value);
    /// From 0 at rest to 1 when fully down.
    float Depth() const;

    bool interactable = true;
    bool greyWhenDisabled = true;
    bool pressed = false;
    double pressChangeTime = -INFINITY;
};

} // namespace ostrel
