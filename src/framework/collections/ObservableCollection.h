#pragma once

#include "engine/core/Value.h"
#include "framework/binding/INotifyPropertyChanged.h"

namespace ostrel {

OSTREL_ENUM(NotifyCollectionChangedAction, Add, Remove, Replace, Move, Reset);

/// What changed in a collection: the kind of change and the items, without their places.
/// The items of a dictionary are `KeyValuePair`s.
class NotifyCollectionChangedEventArgs {
public:
    using Kind = NotifyCollectionChangedAction;

    /// For `Reset`.
    explicit NotifyCollectionChangedEventArgs(Kind action);
    /// For `Add`, `Move` and `Remove`.
    NotifyCollectionChangedEventArgs(Kind action, List<Value> items);
    /// For `Replace`.
    NotifyCollectionChangedEventArgs(Kind action, Value newItem, Value oldItem);

    Kind Action() const { return action; }
    const List<Value>& NewItems() const { return newItems; }
    const List<Value>& OldItems() const { return oldItems; }

    /// The items of a list, or the values of a dictionary's entries: `args.NewValues<Ref<Mail>>()`.
    template <class T>
    List<T> NewValues() const {
        return ValuesOf(newItems).As<List<T>>();
    }
    template <class T>
    List<T> OldValues() const {
        return ValuesOf(oldItems).As<List<T>>();
    }
    /// The same for an `Add` and a `Remove` alone; empty for any other change.
    template <class T>
    List<T> AddedValues() const {
        return action == Kind::Add ? NewValues<T>() : List<T>();
    }
    template <class T>
    List<T> RemovedValues() const {
        return action == Kind::Remove ? OldValues<T>() : List<T>();
    }

private:
    static Value ValuesOf(const List<Value>& items);

    Kind action;
    List<Value> newItems;
    List<Value> oldItems;
};

/// An entry of an observable dictionary, as notifications and views see it. Equal entries are equal values.
class KeyValuePair final : public BoxBase {
    OSTREL_OBJECT(KeyValuePair, BoxBase)
public:
    KeyValuePair(ostrel::Value key, ostrel::Value value) : Key(std::move(key)), Value(std::move(value)) {}

    bool HoldsSameAs(const BoxBase& other) const override;
    size_t ContentHash() const override { return Key.Hash(); }

    const ostrel::Value Key;
    const ostrel::Value Value;
};

/// How a collection binding listens to a collection whose class it does not know.
class INotifyCollectionChanged {
public:
    virtual ~INotifyCollectionChanged() = default;

    Event<Object&, const NotifyCollectionChangedEventArgs&> CollectionChanged;
};

/// What the observable list and dictionary share. Both of their events call a snapshot of the handlers.
class ObservableCollection : public PropertyNotifier<Object>, public INotifyCollectionChanged, public ISequence {
    OSTREL_OBJECT(ObservableCollection, Object)
public:
    static constexpr const char* CountString = "Count";

    bool IsEmpty() const { return Count() == 0; }

    /// Switches `CollectionChanged` alone; property changes are raised regardless.
    bool IsNotifying() const { return notifying; }
    void SetIsNotifying(bool value) { notifying = value; }

protected:
    using Change = NotifyCollectionChangedAction;

    void RaiseCollectionChanged(const NotifyCollectionChangedEventArgs& args);

private:
    bool notifying = true;
};

} // namespace ostrel
