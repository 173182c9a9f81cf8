#pragma once

#include "framework/binders/lists/ICollectionView.h"
#include "framework/binders/lists/ItemsBinding.h"

namespace ostrel {

/// Keeps one view for each distinct element of a collection. A new view goes last, wherever its element was
/// inserted, until the next replace, move or sort.
class CollectionBinding final : public ItemsBinding {
public:
    using Views = Dictionary<Value, Weak<SceneObject>>;

    CollectionBinding(std::string sourcePath, IViewFactory* factory);

    void Bind(const Ref<Object>& root) override;

    const Views& BindingDictionary() const { return bindingDictionary; }
    /// Null until it is created. It keeps its filter and sort from one source to the next.
    const Ref<ICollectionView>& CollectionView() const { return collectionView; }
    void CreateCollectionView();

    void AddItems(const List<Value>& elements);
    void RemoveItems(const List<Value>& elements);
    void ReplaceItems(const List<Value>& oldItems, const List<Value>& newItems);
    void MoveItems(const List<Value>& newItems) const { ResetViewOrder(newItems); }
    void ResetViewOrder(const List<Value>& elements) const;
    void ClearItems() override;
    void RefreshView() override;

    std::string ToString() const override;

private:
    void CreateItems() override { AddItems(ItemsSource()->Elements()); }
    void OnItemsReplaced(const Value& value) override;
    void OnItemsChanged(const Change& change) override;

    /// Empty when the binding is unusable.
    std::string sourcePath;
    Views bindingDictionary;
    /// How often the collection holds each element.
    Dictionary<Value, int> viewReferenceCountDictionary;
    Ref<ICollectionView> collectionView;
};

} // namespace ostrel
