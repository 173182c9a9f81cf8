#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/IBinding.h"
#include "framework/collections/ObservableCollection.h"

namespace ostrel {

/// Makes the item views of a list, each with a data context on its root, and takes them back.
class IViewFactory {
public:
    virtual ~IViewFactory() = default;

    virtual Ref<SceneObject> CreateViewItem() = 0;
    virtual void ReleaseViewItem(SceneObject& view) = 0;
};

/// Base of the bindings that keep item views in step with a collection and with the property that holds it.
class ItemsBinding : public Object, public IBinding {
public:
    bool IsBound() const override { return static_cast<bool>(itemsSource); }
    void Unbind() override;

    const Ref<ISequence>& ItemsSource() const { return itemsSource; }
    void ResetItems();
    virtual void ClearItems() = 0;
    /// Arranges the views that there are.
    virtual void RefreshView() = 0;

protected:
    using Change = NotifyCollectionChangedEventArgs;

    explicit ItemsBinding(Weak<IViewFactory> factory) : factory(std::move(factory)) {}

    /// Shows `items`, and watches the property of `owner` that they came from, if there is one.
    void Watch(const Ref<Object>& owner, std::string_view propertyName, const Ref<ISequence>& items);
    /// Shows other items, or with null none.
    void ChangeItemsSource(const Ref<ISequence>& items);

    Ref<SceneObject> CreateView(const Value& element) const;
    void ReleaseView(const Weak<SceneObject>& view) const;

    template <class... Args>
    void LogError(std::string_view pattern, const Args&... args) const {
        Log::ErrorAt(factory.GetObject(), pattern, args...);
    }
    [[noreturn]] static void ThrowUnhandled(const Change& change);

    virtual void CreateItems() = 0;
    /// The watched property has been announced, and now holds `value`.
    virtual void OnItemsReplaced(const Value& value) = 0;
    virtual void OnItemsChanged(const Change& change) = 0;

private:
    void SetItemsSource(const Ref<ISequence>& items);
    void OnPropertyChanged(Object& sender, PropertyName name);
    void OnCollectionChanged(Object& sender, const Change& change);

    Weak<IViewFactory> factory;
    Ref<Object> source;
    std::string sourcePropertyName;
    Ref<ISequence> itemsSource;
};

} // namespace ostrel
