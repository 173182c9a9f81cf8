#pragma once

#include "framework/binders/lists/ItemsBinding.h"

namespace ostrel {

/// A view factory that knows which places of its list are in sight.
class IDynamicViewFactory : public IViewFactory {
public:
    /// The places that need a view now, in rising order.
    virtual const List<int>& GetDynamicList() = 0;
    /// Lays the views out.
    virtual void RefreshView() = 0;
};

/// Keeps a view for each place of a list that is in sight. Any change of the list binds them all afresh.
class ListDynamicBinding final : public ItemsBinding {
public:
    /// `sourcePath` is an undotted name; when it is empty, the source is the list itself.
    ListDynamicBinding(std::string sourcePath, IDynamicViewFactory* factory)
        : ItemsBinding(factory), sourcePath(std::move(sourcePath)), factory(factory) {}

    void Bind(const Ref<Object>& root) override;

    bool BindToProperty() const { return !sourcePath.empty(); }
    /// 0 while there is no list.
    int Count() const { return IsBound() ? ItemsSource()->Count() : 0; }
    /// The views, by place.
    const Dictionary<int, Weak<SceneObject>>& BindingDictionary() const { return bindingDictionary; }

    /// Gives back the views that have left sight, and makes those that have entered it.
    void UpdateItems();
    void CreateCollection();
    void ClearCollection();
    void ClearItems() override;
    void RefreshView() override;

    std::string ToString() const override;

private:
    void CreateItems() override { UpdateItems(); }
    void OnItemsReplaced(const Value& value) override;
    void OnItemsChanged(const Change& change) override;

    std::string sourcePath;
    Weak<IDynamicViewFactory> factory;
    Dictionary<int, Weak<SceneObject>> bindingDictionary;
};

} // namespace ostrel
