#pragma once

#include <string>

namespace ostrel {

/// A panel's model, as the `ViewModelManager` knows it. Its constructor only makes the object: it subscribes to
/// nothing and looks no other panel up.
class IViewModel {
public:
    virtual ~IViewModel() = default;

    /// Subscribes and loads. Only the panels that are made before this one can be found meanwhile.
    virtual void Initialize() = 0;
    /// Undoes `Initialize`.
    virtual void Release() = 0;
    /// The name under which views find it, which is that of its class.
    virtual std::string ViewModel() const = 0;
};

} // namespace ostrel
