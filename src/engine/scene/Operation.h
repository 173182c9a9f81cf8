#pragma once

#include "engine/core/Ref.h"

namespace ostrel {

/// Work that takes several frames. A routine can `co_await` a `Ref` to one.
class Operation : public Object {
public:
    virtual bool IsDone() const = 0;
};

} // namespace ostrel
