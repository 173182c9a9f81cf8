#pragma once

#include "client/tilemap/IEntityData.h"

namespace ostrel {

/// The way an item leans towards a previewed merge, again and again, and settles when the preview ends.
class MergeLean {
public:
    /// Where the figure goes next; none while it has no part in a merge.
    std::optional<Vector3> Step(const IEntityData& entity, float duration, float seconds);
    void Stop() { state = TryMergeState::None; }
    bool IsActive() const { return state != TryMergeState::None; }

private:
    enum class TryMergeState { None, Resume, Release };

    Vector3 Lean(const IEntityData& entity, float duration);
    Vector3 Settle(const IEntityData& entity, float duration);

    TryMergeState state = TryMergeState::None;
    Vector3 lastTarget;
    float timer = 0;
};

} // namespace ostrel
