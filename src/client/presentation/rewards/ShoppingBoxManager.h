#pragma once

#include "engine/core/Application.h"

namespace ostrel {

/// The box on the map in which the items of daily and mail rewards wait until the player taps it.
class ShoppingBoxManager final : public Object, public Service<ShoppingBoxManager> {
public:
    void Init() {} // TODO(step K)
};

} // namespace ostrel
