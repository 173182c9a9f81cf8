#pragma once

#include "framework/binding/Binder.h"

namespace ostrel {

/// Hands a part of the view to the model: while bound, the property at `path` holds `target`.
class ComponentGetter : public Binder {
    OSTREL_OBJECT(ComponentGetter, Binder)
public:
    Ref<Object> Target() const { return target; }

private:
    void CreateBinding() override;

    std::string path;
    Weak<Object> target;
};

} // namespace ostrel
