#pragma once

#include "framework/binding/Bindable.h"

namespace ostrel {

/// Base of every plain view model and item model.
class BindableObject : public Bindable<Object> {
public:
    /// For an owner that must refresh a model from outside.
    void PublicNotifyPropertyChanged(PropertyName name) { NotifyPropertyChanged(name); }
    void PublicNotifyAllPropertiesChanged() { NotifyAllPropertiesChanged(); }
};

} // namespace ostrel
