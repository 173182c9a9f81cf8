/*
 * Holds a dictionary from list index to view and matches it to the indices that the factory
 * reports as visible. Scrolling goes through `UpdateItems`, which touches only the rows that came
 * or went. A change of the list or of the property drops the views and makes them again.
 */
#include "framework/binders/lists/ListDynamicBinding.h"

#include "framework/binding/BindingUtility.h"

namespace ostrel {

void ListDynamicBinding::Bind(const Ref<Object>& root) {
    Unbind();
    const Value list = BindToProperty() ? BindingUtility::GetPropertyValue(root.Get(), sourcePath) : root;
    if (const Ref<ISequence> items = Cast<ISequence>(list.GetObject())) {
        // Reached only with a list; any other value is logged and leaves the binding unbound.
        Watch(root, sourcePath, items);
    } else {
        LogError("The source {0} is not a list object: {1}", sourcePath, list);
    }
}

void ListDynamicBinding::UpdateItems() {
    if (!IsBound()) {
        return;
    }
    // A copy, since the factory may refill its list while views are being made. The binary search
    // below relies on its rising order.
    const List<int> visible = factory->GetDynamicList();
    // Releasing comes before creating so that views can be reused: when sight moves from rows 2-6
    // to 3-7, the view of row 2 can serve row 7.
    for (const int index : bindingDictionary.Keys()) {
        if (!std::binary_search(visible.begin(), visible.end(), index)) {
            ReleaseView(bindingDictionary.Take(index));
        }
    }
    for (const int index : visible) {
        if (!bindingDictionary.Contains(index)) {
            bindingDictionary.Add(index, CreateView(ItemsSource()->ElementAt(index)));
        }
    }
}

void ListDynamicBinding::CreateCollection() {
    ResetItems();
    RefreshView();
}

void ListDynamicBinding::ClearCollection() {
    ClearItems();
    RefreshView();
}

void ListDynamicBinding::ClearItems() {
    // The dictionary is emptied before the first release, so nothing called from there finds a
    // view that is on its way out.
    for (const auto& [index, view] : std::exchange(bindingDictionary, {})) {
        ReleaseView(view);
    }
}

void ListDynamicBinding::RefreshView() {
    if (factory) {
        factory->RefreshView();
    }
}

// Announcing the same list again changes nothing. A null or a value that is no list clears the
// views, but the property stays watched, so a later list is shown.
void ListDynamicBinding::OnItemsReplaced(const Value& value) {
    const Ref<ISequence> items = Cast<ISequence>(value.GetObject());
    if (items != ItemsSource()) {
        ChangeItemsSource(items);
    }
}

void ListDynamicBinding::OnItemsChanged(const Change& change) {
    if (!EnumValues<Change::Kind>().Contains(change.Action())) {
        ThrowUnhandled(change);
    }
    // One insertion at the front shifts the index of every row, so the views are not patched. The
    // base class arranges them afterwards.
    ResetItems();
}

std::string ListDynamicBinding::ToString() const {
    return Format("ListDynamicBinding ({0:X8})", HashCode());
}

} // namespace ostrel
