#pragma once

#include "engine/render/Sorted.h"
#include "engine/scene/SceneObject.h"

#include <compare>

namespace ostrel {

/// How far to the front a hit is; the greater one wins.
struct HitRank {
    bool isInterface = false;
    int cameraOrder = 0;
    SortKey place{};

    auto operator<=>(const HitRank&) const = default;
};

struct PointerHit {
    Weak<SceneObject> object;
    HitRank rank;
};

inline std::optional<PointerHit> Frontmost(const std::optional<PointerHit>& a, const std::optional<PointerHit>& b) {
    return a && (!b || a->rank > b->rank) ? a : b;
}

/// Tells the dispatcher what lies under a screen point, for as long as it is enabled.
class HitTester : public Component {
    OSTREL_OBJECT(HitTester, Component)
public:
    /// The frontmost of the things that it looks after.
    virtual std::optional<PointerHit> HitAt(Vector2 screenPoint) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ostrel
