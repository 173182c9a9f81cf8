#pragma once

#include "engine/ui/Widget.h"

namespace ostrel {

/// Fades its object and all below it as one, and can take them from the pointer.
class OpacityGroup final : public Widget {
    OSTREL_OBJECT(OpacityGroup, Widget)
public:
    /// Whether every group on the object and above it is interactable.
    static bool AllowUse(const SceneObject& node);

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    /// When false, the controls below are hit but do nothing.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, the pointer passes through.
    bool CatchesPointer() const { return catchesPointer; }
    void SetCatchesPointer(bool value) { catchesPointer = value; }

    void Affect(PaintState& state) const override;

private:
    void OnEnable() override { RepaintBelow(); }
    void OnDisable() override;

    float alpha = 1;
    bool interactable = true;
    bool catchesPointer = true;
};

} // namespace ostrel
