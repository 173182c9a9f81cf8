#pragma once

#include "client/panels/ViewModelManager.h"
#include "engine/core/reflection/Type.h"
#include "framework/binding/BindableObject.h"

namespace ostrel {

/// Base of a panel's model `T`. Handlers hold their object weakly, so a panel has only to release what would go on
/// working without it.
template <class T>
class PanelViewModel : public BindableObject, public IViewModel {
public:
    /// Null outside the game scene, and until the panel has been initialised.
    static Ref<T> Instance() {
        const Ref<ViewModelManager> registry = ViewModelManager::Instance();
        return registry ? registry->GetViewModel<T>() : nullptr;
    }

    void Initialize() override {}
    void Release() override {}
    std::string ViewModel() const final { return std::string(T::StaticType().Name()); }
};

} // namespace ostrel
