#pragma once

#include "engine/core/List.h"
#include "framework/binding/IBinding.h"

namespace ostrel {

/// Holds one source at a time, and keeps the bindings of the views below it bound to that.
class IDataContext {
public:
    virtual ~IDataContext() = default;

    virtual Ref<Object> Source() const = 0;
    /// Unbinds from the old source even when the new one is the same. Null only unbinds.
    virtual void SetSource(Ref<Object> value) = 0;
    virtual bool IsBound() const = 0;

    virtual const List<Ref<IBinding>>& BindingList() const = 0;
    virtual void AddBinding(const Ref<IBinding>& binding) = 0;
    virtual void RemoveBinding(const Ref<IBinding>& binding) = 0;
};

} // namespace ostrel
