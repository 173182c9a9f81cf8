#pragma once

#include "engine/scene/SceneObject.h"

namespace ostrel {

/// Something in the world that can be flown from one place to another.
class ISceneFlyItem {
public:
    virtual ~ISceneFlyItem() = default;

    /// What is moved.
    virtual Ref<SceneObject> Root() const = 0;
    virtual bool IsFlying() const = 0;
    virtual void SetIsFlying(bool value) = 0;
};

} // namespace ostrel
