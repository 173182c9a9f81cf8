/*
 * Builds the arguments that describe a collection's change and raises them. Each constructor
 * accepts only the kinds whose items it can hold, and throws for the rest, so a reader may rely on
 * the kind to know which list is filled.
 */
#include "framework/collections/ObservableCollection.h"

#include "engine/core/Format.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(KeyValuePair) {
    OSTREL_READ_ONLY(Key, Value);
}

OSTREL_REFLECT(ObservableCollection) {
    OSTREL_READ_ONLY(Count);
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action) : action(action) {
    if (action != Kind::Reset) {
        throw ArgumentError("Only support Reset");
    }
}

// A `Remove` fills only the old items; `Add` and `Move` fill only the new ones.
NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, List<Value> items) : action(action) {
    if (action != Kind::Add && action != Kind::Move && action != Kind::Remove) {
        throw ArgumentError(Format("Unhandled action {0}", action));
    }
    (action == Kind::Remove ? oldItems : newItems) = std::move(items);
}

NotifyCollectionChangedEventArgs::NotifyCollectionChangedEventArgs(Kind action, Value newItem, Value oldItem)
    : action(action), newItems{std::move(newItem)}, oldItems{std::move(oldItem)} {
    if (action != Kind::Replace) {
        throw ArgumentError("Only support Replace action");
    }
}

// Unwraps entries to their values and passes other items through, so one handler can read lists
// and dictionaries alike. The keys are lost here.
Value NotifyCollectionChangedEventArgs::ValuesOf(const List<Value>& items) {
    List<Value> values;
    for (const Value& item : items) {
        const Ref<KeyValuePair> entry = Cast<KeyValuePair>(item.GetObject());
        values.Add(entry ? entry->Value : item);
    }
    return New<BoxedList>(std::move(values));
}

// Both key and value must match, though `ContentHash` uses the key alone: entries that differ only
// in value share a hash but stay unequal.
bool KeyValuePair::HoldsSameAs(const BoxBase& other) const {
    const auto* pair = dynamic_cast<const KeyValuePair*>(&other);
    return pair && pair->Key == Key && pair->Value == Value;
}

void ObservableCollection::RaiseCollectionChanged(const NotifyCollectionChangedEventArgs& args) {
    if (notifying) {
        CollectionChanged(*this, args);
    }
}

} // namespace ostrel
