/*
 * Turns a collection of the model into views and keeps the two in step. Bind resolves the path to
 * an owner and a property and hands the sequence to Watch; a replaced property is handled in
 * OnItemsReplaced, a change within the collection in OnItemsChanged. Two dictionaries share their
 * keys, one with the view of each element and one with how often it occurs, so they must change
 * together. The optional CollectionView reads the views to filter and sort them.
 */
#include "framework/binders/lists/CollectionBinding.h"

#include "framework/binding/BindingUtility.h"

namespace ostrel {

namespace {

// Filters and sorts the views of a binding that it holds weakly: once the binding is gone, a
// refresh counts zero and still raises ViewChanged.
class CollectionView final : public Object, public ICollectionView {
public:
    explicit CollectionView(const CollectionBinding& binding) : binding(&binding) {}

    int Count() const override { return count; }

    void Refresh() override {
        count = 0;
        if (binding) {
            ApplyFilter();
            ApplySort();
        }
        ViewChanged();
    }

private:
    void ApplyFilter() {
        for (const auto& [element, view] : binding->BindingDictionary()) {
            if (view) {
                const bool shown = !Filter || Filter(element);
                BindingUtility::SetObjectActive(*view, shown);
                // A shown view adds one and a hidden one nothing, so the count is that of the
                // views that pass the filter.
                count += shown;
            }
        }
    }

    void ApplySort() const {
        if (!Sort) {
            return;
        }
        List<Value> sorted = binding->BindingDictionary().Keys();
        // Sort compares three ways; a negative result puts `a` first.
        sorted.Sort([this](const Value& a, const Value& b) { return Sort(a, b) < 0; });
        binding->ResetViewOrder(sorted);
        // The index runs over all elements, those hidden by the filter included.
        for (int i = 0; i < sorted.Count(); ++i) {
            if (const auto item = Cast<ICollectionViewItem>(sorted[i].GetObject())) {
                item->SetIndex(i);
            }
        }
    }

    Weak<const CollectionBinding> binding;
    int count = 0;
};

} // namespace

CollectionBinding::CollectionBinding(std::string path, IViewFactory* factory) : ItemsBinding(factory) {
    // After either error sourcePath stays empty, which makes Bind stop before it looks anything
    // up.
    if (!factory) {
        LogError("factory is null");
    } else if (path.empty()) {
        LogError("sourcePath is null");
    } else {
        sourcePath = std::move(path);
    }
}

void CollectionBinding::Bind(const Ref<Object>& root) {
    if (!root) {
        return LogError("source is null");
    }
    // The old source is let go before the new one is looked up, so none of the failures below
    // leaves the old views bound to it.
    Unbind();
    if (sourcePath.empty()) {
        return;
    }
    const Ref<Object> owner = BindingUtility::GetBindingObject(root.Get(), sourcePath);
    if (!owner) {
        return LogError("bindingSource is null");
    }
    const std::string_view propertyName = BindingUtility::GetPropertyName(sourcePath);
    const Value collection = BindingUtility::GetPropertyValue(owner.Get(), propertyName);
    if (collection.IsNone()) {
        return LogError("Binding failed, collectionObject is null");
    }
    const Ref<ISequence> items = Cast<ISequence>(collection.GetObject());
    if (!items) {
        return LogError("The collection source {0}.{1} is not enumerable: {2}", root, sourcePath, collection);
    }
    Watch(owner, propertyName, items);
}

void CollectionBinding::CreateCollectionView() {
    collectionView = New<ostrel::CollectionView>(*this);
}

void CollectionBinding::RefreshView() {
    if (collectionView) {
        collectionView->Refresh();
    }
}

void CollectionBinding::OnItemsReplaced(const Value& value) {
    const Ref<ISequence> items = Cast<ISequence>(value.GetObject());
    if (value.IsNone()) {
        LogError("OnPropertyChanged failed, collectionObject is null");
    } else if (!items) {
        // A collection that announces its own changes needs no rebuild when the property gives the
        // same object again. One that does not may have changed unnoticed, so it is taken as a new
        // source even when it is the same object.
        LogError("The collection object is not enumerable: {0}", value);
    } else if (items == ItemsSource() && Cast<INotifyCollectionChanged>(items)) {
        RefreshView();
    } else {
        ChangeItemsSource(items);
    }
}

void CollectionBinding::OnItemsChanged(const Change& change) {
    switch (change.Action()) {
    case Change::Kind::Add:
        return AddItems(change.NewItems());
    case Change::Kind::Remove:
        return RemoveItems(change.OldItems());
    case Change::Kind::Replace:
        return ReplaceItems(change.OldItems(), change.NewItems());
    case Change::Kind::Move:
        return MoveItems(change.NewItems());
    case Change::Kind::Reset:
        return ResetItems();
    }
    ThrowUnhandled(change);
}

void CollectionBinding::AddItems(const List<Value>& elements) {
    for (const Value& element : elements) {
        // Equal elements share one view. Adding A, B, A creates two views and leaves the counts at
        // 2 and 1; removing one A then keeps its view, and removing the second releases it.
        if (!bindingDictionary.Contains(element)) {
            bindingDictionary.Add(element, CreateView(element));
        }
        ++viewReferenceCountDictionary[element];
    }
}

void CollectionBinding::RemoveItems(const List<Value>& elements) {
    for (const Value& element : elements) {
        if (!bindingDictionary.Contains(element)) {
            LogError("Unknown item {0}", element);
        } else if (--viewReferenceCountDictionary.At(element) == 0) {
            viewReferenceCountDictionary.Remove(element);
            ReleaseView(bindingDictionary.Take(element));
        }
    }
}

void CollectionBinding::ReplaceItems(const List<Value>& oldItems, const List<Value>& newItems) {
    RemoveItems(oldItems);
    AddItems(newItems);
    // New views go last, so the order is set again from the whole source, not from the new items
    // alone.
    ResetViewOrder(ItemsSource()->Elements());
}

void CollectionBinding::ResetViewOrder(const List<Value>& elements) const {
    int place = 0;
    for (const Value& element : elements) {
        if (const Weak<SceneObject> view = bindingDictionary.Get(element)) {
            // The place moves on only for elements with a view: for A, X, B with X unknown, A gets
            // 0 and B gets 1.
            view->SetSiblingIndex(place++);
        } else {
            LogError("Unknown item {0}", element);
        }
    }
}

void CollectionBinding::ClearItems() {
    viewReferenceCountDictionary.Clear();
    // The dictionary is emptied before the first release, so whatever a release sets off finds no
    // entry for a view that is going away.
    for (const auto& [element, view] : std::exchange(bindingDictionary, {})) {
        ReleaseView(view);
    }
}

std::string CollectionBinding::ToString() const {
    return Format("CollectionBinding ({0:X8})", HashCode());
}

} // namespace ostrel
