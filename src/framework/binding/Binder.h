#pragma once

#include "engine/core/Log.h"
#include "engine/core/reflection/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/Binding.h"
#include "framework/binding/IDataContext.h"

namespace ostrel {

/// Base of the components that show a model. When it starts, a binder makes its bindings and hands them to the
/// nearest data context; when it is destroyed, it takes them back.
class Binder : public Component {
public:
    /// Whether its first binding has a source.
    bool IsBound() const { return !bindingList.IsEmpty() && bindingList.First()->IsBound(); }

protected:
    /// Calls `Bind` for each binding, in the order in which they shall get their values.
    virtual void CreateBinding() = 0;

    /// Binds `path` to one of this binder's own properties.
    Ref<Binding> Bind(const std::string& path, std::string_view targetPath, ControlFlags flags = ControlFlags::None);
    template <class T>
    Ref<T> Bind(Ref<T> binding) {
        bindingList.Add(binding);
        return binding;
    }

    /// For an optional path: nothing is bound when it is empty.
    void BindIfSet(const std::string& path, Object& target, std::string_view targetPath);

    /// The control on the same object; logs an error when it is missing.
    template <class T>
    Ref<T> RequireControl() const {
        const Ref<T> control = Node().Find<T>();
        if (!control) {
            Log::ErrorAt(&Node(), "Require {0} Component", T::StaticType().Name());
        }
        return control;
    }

    /// Where the search for the data context begins.
    virtual Ref<SceneObject> ContextOrigin() const { return &Node(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    List<Ref<IBinding>> bindingList;
    Weak<IDataContext> dataContext;
};

} // namespace ostrel
