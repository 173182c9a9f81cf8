#pragma once

#include "engine/input/HitTester.h"

namespace ostrel {

/// Lets the pointer hit the canvases on its object and below it, down to the next such tester.
class CanvasHitTester final : public HitTester {
    OSTREL_OBJECT(CanvasHitTester, HitTester)
public:
    std::optional<PointerHit> HitAt(Vector2 screenPoint) const override;
};

} // namespace ostrel
