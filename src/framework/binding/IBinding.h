#pragma once

#include "engine/core/Ref.h"

namespace ostrel {

/// A link from a model to a view, which a data context binds to its source.
class IBinding {
public:
    virtual ~IBinding() = default;

    virtual bool IsBound() const = 0;
    virtual void Bind(const Ref<Object>& source) = 0;
    virtual void Unbind() = 0;
};

} // namespace ostrel
