/*
 * Gathers a component's bindings at start and lends them to the data context found from
 * `ContextOrigin`. Destruction hands the same list back to that same context.
 */
#include "framework/binding/Binder.h"

#include "framework/binding/BindingUtility.h"

namespace ostrel {

Ref<Binding> Binder::Bind(const std::string& path, std::string_view targetPath, ControlFlags flags) {
    const Ref<Binding> binding = Bind(New<Binding>(path, this, targetPath));
    binding->SetFlags(flags);
    return binding;
}

void Binder::BindIfSet(const std::string& path, Object& target, std::string_view targetPath) {
    if (!path.empty()) {
        Bind(New<Binding>(path, &target, targetPath));
    }
}

void Binder::OnStart() {
    CreateBinding();
    if (bindingList.IsEmpty()) {
        return;
    }
    if (const Ref<SceneObject> origin = ContextOrigin()) {
        BindingUtility::AddBinding(bindingList, *origin, dataContext);
    } else {
        Log::ErrorAt(&Node(), "Failed to find DataContext");
    }
}

void Binder::OnDestroy() {
    // The list is emptied before the context is called, so the binder already counts as unbound
    // while its bindings are undone.
    BindingUtility::RemoveBinding(std::exchange(bindingList, {}), dataContext);
}

} // namespace ostrel
