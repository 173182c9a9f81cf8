#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace ostrel {

/// Which property changed. One made without a name means that every property did, and equals no name.
/// It only views its text, which as a rule is a literal.
class PropertyName {
public:
    constexpr PropertyName() = default;
    constexpr PropertyName(const char* name) : name(name) {}
    constexpr explicit PropertyName(std::string_view name) : name(name) {}

    constexpr bool IsAll() const { return name.data() == nullptr; }
    /// Whether a watcher of `watched` must look again.
    constexpr bool Affects(std::string_view watched) const { return IsAll() || name == watched; }
    constexpr bool operator==(std::string_view other) const { return !IsAll() && name == other; }
    constexpr std::string_view Text() const { return name; }

private:
    std::string_view name;
};

using PropertyChangedHandler = Callback<void(Object& sender, PropertyName name)>;

/// How a binding listens to an object whose class it does not know. Other code uses its `PropertyChanged` member.
class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;

    virtual void SubscribePropertyChanged(const PropertyChangedHandler& handler) = 0;
    virtual void UnsubscribePropertyChanged(const PropertyChangedHandler& handler) = 0;
};

/// Gives `Root` a `PropertyChanged` event, which calls a snapshot of its handlers unless another kind is named.
template <class Root, class ChangeEvent = Event<Object&, PropertyName>>
class PropertyNotifier : public Root, public INotifyPropertyChanged {
public:
    ChangeEvent PropertyChanged;

    void SubscribePropertyChanged(const PropertyChangedHandler& handler) final { PropertyChanged.Add(handler); }
    void UnsubscribePropertyChanged(const PropertyChangedHandler& handler) final { PropertyChanged.Remove(handler); }

protected:
    void NotifyPropertyChanged(PropertyName name) { PropertyChanged(*this, name); }
};

} // namespace ostrel
