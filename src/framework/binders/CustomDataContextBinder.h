#pragma once

#include "framework/binding/Binder.h"

namespace ostrel {

/// Feeds the data context on its own object from a property of the enclosing one. Unlike a dotted path,
/// this follows a part of the model that is replaced or null at first.
class CustomDataContextBinder : public Binder {
    OSTREL_OBJECT(CustomDataContextBinder, Binder)
public:
    void SetSource(Ref<Object> value);

private:
    void CreateBinding() override;
    Ref<SceneObject> ContextOrigin() const override { return Node().Parent(); }
    void OnEnable() override;
    void OnDisable() override;

    std::string path;
    /// Leaves the inner context empty while the object is hidden.
    bool unregister = false;
    Weak<IDataContext> sourceContext;
    Ref<Object> context;
};

} // namespace ostrel
