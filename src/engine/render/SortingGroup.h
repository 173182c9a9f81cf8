#pragma once

#include "engine/render/Sorted.h"

namespace ostrel {

/// Makes the renderers on and below its object take one place in the drawing order. Their own orders and depths then
/// count only among themselves.
class SortingGroup final : public Sorted {
    OSTREL_OBJECT(SortingGroup, Sorted)
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOrderChanged() override;
};

} // namespace ostrel
