#include "framework/binding/Binder.h"

#include "framework/binding/BindingUtility.h"

namespace ostrel {

Ref<Binding> Binder::Bind(const std::string& path, std::string_view targetPath, ControlFlags flags) {
    const Ref<Binding> binding = Bind(New<Binding>(path, this, targetPath));
    binding->SetFlags(flags);
    return binding;
}

void Binder::OnStart() {
    CreateBinding();
    if (!bindingList.IsEmpty()) {
        BindingUtility::AddBinding(bindingList, Node(), dataContext);
    }
}

void Binder::OnDestroy() {
    BindingUtility::RemoveBinding(std::exchange(bindingList, {}), dataContext);
}

} // namespace ostrel
