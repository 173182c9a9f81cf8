#pragma once

#include "gamedata/Coordinates.h"

#include <optional>

namespace ostrel {

/// Carries a dragged figure after the pointer, and onto the cell under it when the pointer is slow.
class DragFollower {
public:
    /// Call in every frame of the drag.
    void AimAt(Vector3 point, float seconds);
    /// Where the figure goes next; none once it has arrived. `heldCell` is the cell of its shape that is in the hand.
    std::optional<Vector3> Step(Vector3 from, Vec2PosInt heldCell, float seconds);
    void Stop() { *this = {}; }

private:
    std::optional<Vector3> target;
    float fingerSpeed = 0;
    bool moving = false;
    bool absorb = false;
};

} // namespace ostrel
