/*
 * Keeps a set of item views matched to a sequence by listening in two places: on the owner, for
 * the property that holds the sequence, and on the sequence itself, for changes inside it. Both
 * paths, like the first `Watch`, end in clearing or rebuilding the views and then a `RefreshView`
 * that arranges them. Derived classes decide which elements get views; here the views are made and
 * taken back through the factory.
 */
#include "framework/binders/lists/ItemsBinding.h"

#include "framework/binding/BindingUtility.h"
#include "framework/binding/IDataContext.h"

namespace ostrel {

// Adds a subscription without dropping an earlier one, so a binding that is already watching must
// be unbound first. With an empty name the owner is itself the list, and there is no property to
// listen to.
void ItemsBinding::Watch(const Ref<Object>& owner, std::string_view propertyName, const Ref<ISequence>& items) {
    source = owner;
    sourcePropertyName = propertyName;
    if (const auto notifier = Cast<INotifyPropertyChanged>(source); notifier && !propertyName.empty()) {
        notifier->SubscribePropertyChanged({this, &ItemsBinding::OnPropertyChanged});
    }
    ChangeItemsSource(items);
}

void ItemsBinding::Unbind() {
    if (!source) {
        return;
    }
    // `source` is emptied in the same step, so a second call returns at the check above.
    if (const auto notifier = Cast<INotifyPropertyChanged>(std::exchange(source, nullptr))) {
        notifier->UnsubscribePropertyChanged({this, &ItemsBinding::OnPropertyChanged});
    }
    // The views are arranged before the items go, so that a hidden list keeps its length and its place.
    ClearItems();
    RefreshView();
    SetItemsSource(nullptr);
}

void ItemsBinding::ChangeItemsSource(const Ref<ISequence>& items) {
    SetItemsSource(items);
    ResetItems();
    RefreshView();
}

// Moves the subscription from the old sequence to the new one and leaves the views alone. Removing
// before adding keeps it to one subscription even when both are the same sequence.
void ItemsBinding::SetItemsSource(const Ref<ISequence>& items) {
    if (const auto notifier = Cast<INotifyCollectionChanged>(itemsSource)) {
        notifier->CollectionChanged.Remove(this, &ItemsBinding::OnCollectionChanged);
    }
    itemsSource = items;
    if (const auto notifier = Cast<INotifyCollectionChanged>(itemsSource)) {
        notifier->CollectionChanged.Add(this, &ItemsBinding::OnCollectionChanged);
    }
}

void ItemsBinding::ResetItems() {
    ClearItems();
    if (itemsSource) {
        CreateItems();
    }
}

Ref<SceneObject> ItemsBinding::CreateView(const Value& element) const {
    const Ref<SceneObject> view = factory->CreateViewItem();
    // One bad row must not cost the others their views.
    Guarded(view.Get(), [&] { view->Find<IDataContext>()->SetSource(element.GetObject()); });
    return view;
}

// The data context is emptied before the factory gets the view, so a view waiting for reuse does
// not stay bound to its old element. If the factory is already gone, the view is only cut off from
// its data.
void ItemsBinding::ReleaseView(const Weak<SceneObject>& view) const {
    if (!view) {
        return;
    }
    if (const auto context = view->Find<IDataContext>()) {
        context->SetSource(nullptr);
    }
    if (factory) {
        factory->ReleaseViewItem(*view);
    }
}

void ItemsBinding::ThrowUnhandled(const Change& change) {
    throw ArgumentError(Format("Unhandled action {0}", change.Action()));
}

void ItemsBinding::OnPropertyChanged(Object& sender, PropertyName name) {
    if (BindingUtility::CheckSender(sender, source.Get()) && name.Affects(sourcePropertyName)) {
        OnItemsReplaced(BindingUtility::GetPropertyValue(source.Get(), sourcePropertyName));
    }
}

void ItemsBinding::OnCollectionChanged(Object& sender, const Change& change) {
    // An earlier handler of the same notification may have unbound this.
    if (itemsSource == &sender) {
        OnItemsChanged(change);
        RefreshView();
    }
}

} // namespace ostrel
