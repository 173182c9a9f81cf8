#pragma once

#include "engine/core/List.h"
#include "framework/binding/INotifyPropertyChanged.h"

namespace ostrel {

/// The handlers of a bindable object. Unlike `Event` it walks its live list: a handler that is added during a
/// notification runs in it, and one that removes itself makes the next one miss it.
class BindingEvent {
public:
    void Add(const PropertyChangedHandler& handler);
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(PropertyChangedHandler(owner, std::move(function)));
    }

    /// Removes the first equal handler.
    void Remove(const PropertyChangedHandler& handler) { actionList.Remove(handler); }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) { Remove(PropertyChangedHandler(owner, method)); }

    void Invoke(Object& sender, PropertyName name);
    void operator()(Object& sender, PropertyName name) { Invoke(sender, name); }

private:
    List<PropertyChangedHandler> actionList;
    int notificationDepth = 0;
};

} // namespace ostrel
