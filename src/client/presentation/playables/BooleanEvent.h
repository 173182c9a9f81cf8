#pragma once

#include "engine/core/Event.h"

namespace ostrel {

/// A model's property that sets off flying rewards and the like in its views.
class BooleanEvent final : public Object, public Event<bool> {
public:
    void Invoke(bool value) const { (*this)(value); }
};

} // namespace ostrel
