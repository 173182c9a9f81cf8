#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace ostrel {

class SpriteRenderer;

/// The picture of an item as it is tossed from its source to its cell, growing on the way.
class ItemDrop : public Component {
    OSTREL_OBJECT(ItemDrop, Component)
public:
    /// From where it stands. It destroys its object just after landing.
    void DoItemDrop(Vector3 target);

    float duration = 0.5f;
    Weak<SpriteRenderer> spriteRenderer;

private:
    void OnUpdate() override;
    void Pose(float share) const;
    void Land();

    /// All three run over the times 0 to 1.
    Curve moveCurve;
    Curve heightCurve;
    Curve scaleCurve;
    float maxHeight = 1;

    float timer = 0;
    Vector3 startPosition;
    Vector3 targetPosition;
    Vector3 heightDirection;
    bool moving = false;
};

} // namespace ostrel
