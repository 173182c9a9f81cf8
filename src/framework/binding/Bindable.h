#pragma once

#include "framework/binding/BindingEvent.h"

#include <cmath>

namespace ostrel {

/// The equality by which a setter knows that nothing changed: `==`, except that NaN equals NaN.
template <class T>
bool IsSameValue(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

/// What `BindableObject`, `BindableBehaviour` and `BindableAsset` have in common.
template <class Root>
class Bindable : public PropertyNotifier<Root, BindingEvent> {
protected:
    void NotifyAllPropertiesChanged() { this->NotifyPropertyChanged({}); }

    /// One notification for each name, in order.
    void NotifyPropertiesChanged(std::initializer_list<PropertyName> names) {
        for (const PropertyName name : names) {
            this->NotifyPropertyChanged(name);
        }
    }

    /// Stores and then notifies, unless the value is the same; says whether it did.
    template <class T>
    bool SetProperty(T& storage, std::type_identity_t<T> value, PropertyName name) {
        if (IsSameValue(storage, value)) {
            return false;
        }
        storage = std::move(value);
        this->NotifyPropertyChanged(name);
        return true;
    }

    /// For a value that is kept elsewhere: `updateAction` stores it.
    template <class T, class Update>
    bool SetProperty(const T& current, const std::type_identity_t<T>& value, Update updateAction, PropertyName name) {
        if (IsSameValue(current, value)) {
            return false;
        }
        updateAction(value);
        this->NotifyPropertyChanged(name);
        return true;
    }
};

} // namespace ostrel
