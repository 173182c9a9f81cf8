#pragma once

#include "engine/scene/SceneSingleton.h"
#include "framework/events/GameEvents.h"

#include <typeinfo>

namespace ostrel {

template <class T>
using EventDelegate = Callback<void(const T&)>;

/// Hands event records to the listeners of their exact type, at once or in the next frame's pass.
class EventManager : public Component, public SceneSingleton<EventManager> {
    OSTREL_OBJECT(EventManager, Component)
public:
    /// A listener that is registered already stays as it is.
    template <class T>
    void AddListener(const EventDelegate<T>& listener) {
        Register(typeid(T).name(), {listener, false});
    }
    /// It is removed after the first event that reaches it.
    template <class T>
    void AddListenerOnce(const EventDelegate<T>& listener) {
        Register(typeid(T).name(), {listener, true});
    }
    template <class T>
    void RemoveListener(const EventDelegate<T>& listener) {
        delegates[typeid(T).name()].Remove(listener);
    }
    template <class T>
    bool HasListener(const EventDelegate<T>& listener) const {
        return delegates.Get(typeid(T).name()).Contains(listener);
    }
    /// Queued records stay.
    void RemoveAll() { delegates.Clear(); }

    /// False, and nothing is queued, when the type has no listener now.
    template <std::derived_from<IGameEvent> T>
    bool QueueEvent(T event) {
        return Queue(typeid(T).name(), [this, event] { TriggerEvent(event); });
    }
    template <std::derived_from<IGameEvent> T>
    void TriggerEvent(const T& event) {
        Deliver(typeid(T).name(), [&](const CallbackBase& listener) { EventDelegate<T>::Call(listener, event); });
    }

private:
    struct Listener {
        CallbackBase callback;
        bool once;

        bool operator==(const CallbackBase& other) const { return callback == other; }
    };

    void OnCreate() override { SetInstance(this); }
    void OnDisable() override { SetInstance(nullptr); }
    void OnUpdate() override;

    void Register(std::string_view type, Listener listener);
    List<Listener> ListenersOf(std::string_view type);
    bool Queue(std::string_view type, Action delivery);
    void Deliver(std::string_view type, const Callback<void(const CallbackBase&)>& call);

    bool enableDebug = false;
    List<Action> eventReadQueue;
    List<Action> eventWriteQueue;
    Dictionary<std::string_view, List<Listener>> delegates;
};

} // namespace ostrel
